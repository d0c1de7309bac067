// The world of the scene "game": camera rig, first platform, player box.

#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/GameScreens.h"
#include "scenes/PlayerBox.h"
#include "scenes/SceneKit.h"

using namespace engine;
using namespace kit;

GameObject& World(Scene& s, GameManager& gm) {
    GameObject& rig = s.CreateObject("mainCam");
    rig.transform().SetLocalPosition(GameManager::kCameraStart);
    GameObject& eye = s.CreateObject("Main Camera", &rig);
    // Followers() sets how far above the rig the view looks, with the camera's follow.
    eye.transform().SetLocalPosition({0, 0, 10});
    eye.AddComponent<Camera>().orthographicSize = 6.0f;
    gm.mainCam = &rig;

    GameObject& first = s.CreateObject("firstline");
    first.SetTag("firstline");
    first.transform().SetLocalPosition({0, -2.8f, 0});
    // Only the box's width catches: pieces dropped from the first lines fall past it.
    auto& ground = first.AddComponent<BoxCollider2D>(Vector2{1.0f, 0.4f});
    ground.SetOneWay(true);
    auto& look = first.AddComponent<SpriteRenderer>();
    look.sprite = {SpriteShape::Bar};
    look.size = {7.0f, 0.4f};
    look.color = Color::Bytes(90, 96, 150);

    GameObject& box = BuildPlayerBox(s);
    gm.boxMove = &box;
    gm.box2 = box.GetChild(0);
    gm.box4 = box.GetChild(1);
    gm.box9 = box.GetChild(2);
    gm.box16 = box.GetChild(3);
    gm.boxTail = box.GetChild(4);
    return box;
}
