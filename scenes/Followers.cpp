#include "scenes/Followers.h"

#include "pieces/cameraMove.h"
#include "pieces/itemMove.h"
#include "pieces/mainBoxFollow.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

// Rates a second: the camera keeps up with a box climbing a line every half second, lagging
// about a line behind; the band settles on the box's line within a few frames.
constexpr float kCamSpeed = 2.5f;
constexpr float kBandSpeed = 8.0f;
// Once the camera follows the box, the view centre stands this far above the rig, which puts
// the box in the lower third with the next three lines above it.
constexpr float kViewAboveBox = 2.5f;
// The switch-off collider, under the bottom of the view (half a view, 6 units, below the centre).
constexpr float kBaselineOffBelow = kViewAboveBox - 7.5f;

}  // namespace

void Followers(Scene& s, GameManager& gm, GameObject& canvas) {
    GameObject* box = gm.boxMove;
    if (GameObject* rig = gm.mainCam) {
        auto& follow = rig->AddComponent<cameraMove>();
        follow.box = box;
        follow.camSpeed = kCamSpeed;
        if (GameObject* eye = rig->FindChild("Main Camera"))
            eye->transform().SetLocalPosition({0, kViewAboveBox, 10});
        // Rides with the camera, which every run set-up drops below the lines, so it only ever
        // sweeps up through base lines the box has left behind.
        GameObject& off = s.CreateObject("baselineOff", rig);
        off.SetTag("baselineOff");
        off.transform().SetLocalPosition({0, kBaselineOffBelow, 0});
        off.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
        off.AddComponent<BoxCollider2D>(Vector2{8.0f, 0.5f}).SetIsTrigger(true);
    }

    GameObject& band = s.CreateObject("itemMove");
    auto& look = band.AddComponent<SpriteRenderer>();
    look.sprite = {SpriteShape::Bar};
    look.size = {7.5f, 1.7f};
    look.color = Color{1, 1, 1, 0.05f};
    look.sortingOrder = 0;
    auto& chase = band.AddComponent<itemMove>();
    chase.box = box;
    chase.itemSpeed = kBandSpeed;
    if (box) band.transform().SetPosition({0, box->transform().position().y, 0});

    // The marker over the box rides on the score display of each way to play, so it shows
    // only while a run is on.
    for (GameObject* display : {gm.endlessScore, gm.stageUI}) {
        GameObject& parent = display ? *display : canvas;
        const bool endless = display == gm.endlessScore;
        GameObject& marker = ui::Panel(parent, endless ? "boxFollow" : "boxFollowStage", {0, 0},
                                       {1, 1}, Color::Clear());
        ui::Picture(marker, endless ? "boxFollowMark" : "boxFollowStageMark",
                    {SpriteShape::Triangle}, {0, 96}, {30, 22}, Color{1, 1, 1, 0.75f});
        auto& follower = marker.AddComponent<mainBoxFollow>();
        follower.target = box;
        follower.rectParent = &parent;
    }
}
