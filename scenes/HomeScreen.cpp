// The home screen and the stage mode choice.

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/GameScreens.h"
#include "scenes/SceneKit.h"

using namespace engine;
using namespace kit;

GameObject& HomePanel(GameObject& canvas, GameManager& gm, GameObject& stageModes) {
    GameObject& home = ui::Panel(canvas, "startPanel", {0, 0}, {720, 1280}, Color::Clear());
    ui::Label(home, "title", "Plinkrow", {0, 400}, {680, 140}, 110, Color::White());
    ui::Picture(home, "titleShape", Sprite::Mode(1, SpriteSize::Large), {0, 210}, {200, 200},
                Color{kAccent.r, kAccent.g, kAccent.b, 0.9f});
    Button& endless =
        ButtonOf(WordsButton(home, "ButtonEndless", "ENDLESS", "무한 모드", {0, -50}, {460, 120}));
    Show(endless, "startPanel.SetActive(false)", home, false);
    endless.Bind("SetState(1)", gm, &GameManager::SetState, 1);
    Button& stage = ButtonOf(WordsButton(home, "ButtonStage", "STAGE", "스테이지", {0, -190},
                                         {460, 120}, ui::ButtonStyle::Secondary()));
    Show(stage, "startPanel.SetActive(false)", home, false);
    Show(stage, "stagegamemodePanel.SetActive(true)", stageModes, true);
    return home;
}

GameObject& StageModes(GameObject& canvas, GameManager& gm) {
    GameObject& modes = ui::Panel(canvas, "stagegamemodePanel", {0, 0}, {720, 1280}, kPanel);
    Words(modes, "title", "STAGE", "스테이지", {0, 480}, {600, 100}, 80);
    gm.stagegamemodePanel = &modes;
    return modes;
}
