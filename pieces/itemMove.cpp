/*
 * Eases a follower toward the box's height, using only y of the step; without a box it rests.
 */
#include "pieces/itemMove.h"

#include "pieces/HeightFollow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void itemMove::Update() {
    if (!box) return;
    followPos = FollowStep(transform().position(), box->transform().position(), itemSpeed,
                           engine::Time::deltaTime());
    transform().SetPosition({0, followPos.y, 0});
}
