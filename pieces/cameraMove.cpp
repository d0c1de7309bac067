/*
 * Eases the camera toward the box's height; the step's x and z are dropped, only y is used.
 */
#include "pieces/cameraMove.h"

#include "pieces/HeightFollow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void cameraMove::Update() {
    if (!box) return;
    followPos = FollowStep(transform().position(), box->transform().position(), camSpeed,
                           engine::Time::deltaTime());
    transform().SetPosition({0, followPos.y, -10});
}
