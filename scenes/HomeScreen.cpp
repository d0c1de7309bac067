// The home screen and the stage mode choice.

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/GameScreens.h"
#include "scenes/ModeScreens.h"
#include "scenes/SceneKit.h"
#include "screens/tessels.h"

using namespace engine;
using namespace kit;

GameObject& HomePanel(GameObject& canvas, GameManager& gm, GameObject& stageModes) {
    // A veil over the world: the first lines stay visible behind the menus, dimmed.
    GameObject& home =
        ui::Panel(canvas, "startPanel", {0, 0}, {720, 1280}, Color::Bytes(22, 26, 51, 170));
    // The title and the mode's shape on a card of its own, clear of the world's lines behind the
    // veil and above the player's box.
    Plate(home, "titlePlate", {0, 325}, {520, 190});
    ui::Picture(home, "titleGlow", {SpriteShape::Circle}, {0, 264}, {90, 90},
                Color{kAccent.r, kAccent.g, kAccent.b, 0.18f});
    ui::Picture(home, "titleShape", Sprite::Mode(1, SpriteSize::Large), {0, 264}, {60, 60},
                Color{kAccent.r, kAccent.g, kAccent.b, 0.95f})
        .AddComponent<tessels>();
    ui::Label(home, "title", "Plinkrow", {0, 370}, {500, 100}, 90, Color::White());
    gm.prompts.startPanel = &home;
    GameObject& endlessModes = EndlessModes(canvas, gm, home);
    Button& endless =
        ButtonOf(WordsButton(home, "ButtonEndless", "ENDLESS", "무한 모드", {0, -50}, {460, 120}));
    Show(endless, "startPanel.SetActive(false)", home, false);
    Show(endless, "EndlessModePanel.SetActive(true)", endlessModes, true);
    Button& stage = ButtonOf(WordsButton(home, "ButtonStage", "STAGE", "스테이지", {0, -190},
                                         {460, 120}, ui::ButtonStyle::Secondary()));
    Show(stage, "startPanel.SetActive(false)", home, false);
    Show(stage, "stagegamemodePanel.SetActive(true)", stageModes, true);
    return home;
}

GameObject& StageModes(GameObject& canvas, GameManager& gm) {
    GameObject& modes =
        ui::Panel(canvas, "stagegamemodePanel", {0, 0}, {720, 1280}, Color::Bytes(22, 26, 51));
    Words(modes, "title", "STAGE", "스테이지", {-110, 566}, {440, 90}, 64);
    gm.stagegamemodePanel = &modes;
    GameObject& list = StageList(canvas, gm, modes);
    StageModeButtons(modes, gm, list);
    return modes;
}
