/*
 * Assembles the game scene in one pass around a single GameManager, which the steps fill with
 * references and later steps read back. The order matters: the world supplies the box and camera
 * that the followers use, and the play displays supply the parents of their markers. The stage
 * choice precedes the home screen that opens it, and the home screen precedes the panels that lead
 * back to it. Easing is applied by object name, so it waits until the named cards are built.
 */
#include "scenes/GameScene.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "scenes/BoostPanel.h"
#include "scenes/Clips.h"
#include "scenes/DailyBonusPanel.h"
#include "scenes/DevPanel.h"
#include "scenes/Followers.h"
#include "scenes/GameScreens.h"
#include "scenes/ItemTutoPanel.h"
#include "scenes/ItemsPanel.h"
#include "scenes/ModeScreens.h"
#include "scenes/SceneKit.h"
#include "scenes/ServiceScreens.h"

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
    // Space works through the same button as a tap, so both end in BoxMoveUp.
    ButtonOf(touch).hotkey = Key::Space;
    PlayDisplays(canvas, gm);
    Followers(s, gm, canvas);
    GameObject& stageModes = StageModes(canvas, gm);
    GameObject& home = HomePanel(canvas, gm, stageModes);
    EndPanels(canvas, gm, home, stageModes);
    ItemsPanel(canvas, gm);
    BoostPanel(canvas, gm, home);
    StageTutorial(gm);
    DailyBonusPanel(canvas, gm);
    ItemTutoPanel(canvas, gm);
    DevPanel(canvas, gm);

    GameObject& rewards = s.CreateObject("InstanceManager");
    Wallet(canvas, rewards.AddComponent<InstanceManager>());
    ServiceScreens(canvas, gm);
    // The cards that open over the screens ease into place.
    clips::OpenEased(s, {"contiPanel", "stClearPanel", "stGameOverPanel", "panelBoostCard",
                         "MoreGamesCard", "AppOverCard", "PanelItemsCard", "devCard"});
    SaveNoticeStrip(canvas);
}
