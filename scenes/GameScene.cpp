#include "scenes/GameScene.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "scenes/GameScreens.h"
#include "scenes/SceneKit.h"

using namespace engine;
using namespace kit;

void BuildGameScene(Scene& s) {
    SceneServices(s);
    GameObject& managerObject = s.CreateObject("GameManager");
    auto& gm = managerObject.AddComponent<GameManager>();
    gm.tesselimageL01 = Sprite::Mode(1, SpriteSize::Large);
    World(s, gm);

    GameObject& canvas = ui::CanvasRoot(s, "Canvas");
    GameObject& touch = ui::MakeButton(canvas, "touchButton", "", {0, 0}, {720, 1280},
                                       ui::ButtonStyle::Invisible());
    ButtonOf(touch).Bind("BoxMoveUp()", gm, &GameManager::BoxMoveUp);
    ButtonOf(touch).hotkey = Key::Space;
    PlayDisplays(canvas, gm);
    GameObject& stageModes = StageModes(canvas, gm);
    GameObject& home = HomePanel(canvas, gm, stageModes);
    EndPanels(canvas, gm, home, stageModes);

    GameObject& rewards = s.CreateObject("InstanceManager");
    Wallet(canvas, rewards.AddComponent<InstanceManager>());
}
