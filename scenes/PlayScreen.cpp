// The canvas of play: wallet, score and stage texts, count-down, item hints.

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "scenes/Clips.h"
#include "scenes/GameScreens.h"
#include "scenes/SceneKit.h"
#include "scenes/TextPop.h"
#include "screens/tessels.h"

using namespace engine;
using namespace kit;

void Wallet(GameObject& canvas, InstanceManager& im) {
    GameObject& wallet =
        ui::Panel(canvas, "wallet", {218, 570}, {220, 76}, kPanel, {SpriteShape::RoundRect});
    ui::Picture(wallet, "ImageDia", {SpriteShape::Gem}, {-70, 0}, {56, 56},
                Color::Bytes(80, 220, 255));
    Counter(wallet, "TextDia", {24, 0}, {130, 60}, 40, Color::White(), TextAlign::Left);
    // Flights end on the wallet, above every place a reward starts from.
    for (const char* name : {"target01", "target03", "target04"}) {
        GameObject& t = canvas.scene().CreateObject(name, &canvas);
        t.AddComponent<RectTransform>().size = {1, 1};
        t.transform().SetLocalPosition({148, 570, 0});
    }
    im.target01 = canvas.FindChild("target01");
    im.target03 = canvas.FindChild("target03");
    im.target04 = canvas.FindChild("target04");
}

void PlayDisplays(GameObject& canvas, GameManager& gm) {
    // The score stands on a card of its own, so the world's pieces never pass behind its digits.
    GameObject& endless = ui::Panel(canvas, "endlessScore", {0, 440}, {600, 220}, Color::Clear());
    Plate(endless, "endlessScorePlate", {0, -5}, {540, 230});
    // The floor pops as it climbs; the current mode's small shape stands over it.
    GameObject& floor = Counter(endless, "TextFloor", {0, 15}, {500, 120}, 104);
    clips::Animate(floor, clips::Pop(), false);
    floor.AddComponent<TextPop>();
    ui::Picture(endless, "blackL", Sprite::Mode(1, SpriteSize::Small), {0, 92}, {40, 40}, kAccent)
        .AddComponent<tessels>();
    Counter(endless, "TextBest", {0, -82}, {500, 50}, 40, Color::Bytes(200, 200, 230));
    gm.endlessScore = &endless;

    GameObject& stage = ui::Panel(canvas, "stageUI", {0, 440}, {600, 220}, Color::Clear());
    Plate(stage, "stageUIPlate", {0, -5}, {540, 230});
    GameObject& stageFloor = Counter(stage, "TextStageLine", {0, 25}, {500, 130}, 100);
    clips::Animate(stageFloor, clips::Pop(), false);
    stageFloor.AddComponent<TextPop>();
    Counter(stage, "TextStageTop", {-120, -65}, {220, 50}, 32, Color::Bytes(200, 200, 230));
    Counter(stage, "TextStage", {120, -65}, {220, 50}, 32, Color::Bytes(200, 200, 230));
    gm.stageUI = &stage;

    // The count-down and its prompt stand low, under the box's first platform, where the world
    // has no lines; the prompt on a card of its own.
    GameObject& count = ui::Panel(canvas, "countText", {0, -450}, {600, 240}, Color::Clear());
    Counter(count, "TextCount2", {0, 35}, {300, 160}, 150, kAccent);
    Plate(count, "TextCount3Plate", {0, -80}, {440, 72});
    Counter(count, "TextCount3", {0, -80}, {420, 64}, 44);
    gm.countText = &count;

    GameObject& red =
        ui::Picture(canvas, "subRed", {SpriteShape::Circle}, {86, 570}, {28, 28}, Color::Red());
    gm.subRed = &red;

    GameObject& item1 = Words(canvas, "TextItem01", "The fitting piece is shown larger",
                              "맞는 조각이 크게 보입니다", {-60, -450}, {420, 90}, 32);
    GameObject& item2 = Counter(canvas, "TextItem02", {0, -450}, {300, 70}, 56, kAccent);
    gm.items.TextItem01 = &item1;
    gm.items.TextItem02 = &item2;

    for (GameObject* o : {&endless, &stage, &count, &red, &item1, &item2}) o->SetActive(false);
}
