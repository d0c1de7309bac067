#include "scenes/ItemsPanel.h"

#include "pieces/boxMove.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/WalletCount.h"
#include "scenes/SceneKit.h"

using namespace engine;
using namespace kit;

namespace {

const Color kSlow = Color::Bytes(90, 220, 255);
// The panel stands over the lines of play.
const Color kOverlay = Color::Bytes(22, 26, 51, 252);

struct ItemRow {
    const char* buy;
    const char* info;
    const char* text;
    const char* nameEn;
    const char* nameKo;
    const char* desEn;
    const char* desKo;
    int price;
};

const ItemRow kRows[] = {
    {"ButtonItem01", "ButtonItemDes01", "TextItemDes01", "BAR STOP", "바 멈춤",
     "Stops every timer bar until your next landing, and shows the fitting piece larger.",
     "다음 착지까지 모든 타이머 바를 멈추고, 맞는 조각을 크게 보여줍니다.", PlayItems::kItem01Cost},
    {"ButtonItem02", "ButtonItemDes02", "TextItemDes02", "10s STOP", "10초 멈춤",
     "Stops every timer bar for 10 seconds, or until you touch again.",
     "10초 동안, 또는 다시 터치할 때까지 모든 타이머 바를 멈춥니다.", PlayItems::kItem02Cost},
    {"ButtonItem03", "ButtonItemDes03", "TextItemDes03", "SLOW 30s", "슬로우 30초",
     "Every line and bar moves at half speed for 30 seconds.",
     "30초 동안 모든 라인과 바가 절반 속도로 움직입니다.", PlayItems::kItem03Cost},
};

ui::ButtonStyle SmallSecondary() {
    ui::ButtonStyle style = ui::ButtonStyle::Secondary();
    style.fontSize = 32;
    return style;
}

// One item's row: its name, the control that opens its description (or the description in its
// place), and the purchase control with its price.
void Row(GameObject& panel, GameManager& gm, const ItemRow& row, int k, float y, GameObject*& buy,
         GameObject*& info, GameObject*& text) {
    Words(panel, (std::string(row.buy) + "Name").c_str(), row.nameEn, row.nameKo, {-110, y + 45},
          {380, 56}, 40);
    info =
        &WordsButton(panel, row.info, "INFO", "설명", {-110, y - 40}, {200, 96}, SmallSecondary());
    ButtonOf(*info).Bind("ButtonItemDes(" + std::to_string(k) + ")", gm.items,
                         &PlayItems::ButtonItemDes, k);
    text = &Words(panel, row.text, row.desEn, row.desKo, {-110, y - 40}, {400, 110}, 26);
    text->SetActive(false);

    buy = &ui::MakeButton(panel, row.buy, "", {200, y}, {200, 120});
    ui::Picture(*buy, "gem", {SpriteShape::Gem}, {-55, 0}, {44, 44}, Color::White());
    ui::Label(*buy, std::string(row.buy) + "Price", std::to_string(row.price), {25, 0}, {120, 60},
              44);
}

}  // namespace

void ItemsPanel(GameObject& canvas, GameManager& gm) {
    gm.items.touchButton = canvas.FindChild("touchButton");

    // The items control at the bottom right: the general mark is its face, so the control is
    // only there while the marks are (items unlocked, a run in play).
    // Above the banner's strip, its label included.
    GameObject& dock = ui::Panel(canvas, "ItemsDock", {250, -460}, {150, 150}, Color::Clear());
    GameObject& star =
        ui::Picture(dock, "ImageItemStar", {SpriteShape::Star}, {0, -6}, {110, 110}, kGold);
    Words(star, "ImageItemStarLabel", "ITEMS", "아이템", {0, -70}, {150, 40}, 28);
    GameObject& open =
        ui::MakeButton(star, "ButtonItems", "", {0, 0}, {150, 150}, ui::ButtonStyle::Invisible());
    // The box works out what the two line items may do where it stands before the panel opens
    // (and, with enough diamonds, gives item 1's hint at once).
    if (gm.boxMove)
        if (auto* controller = gm.boxMove->GetComponent<boxMove>()) {
            ButtonOf(open).Bind("boxMove.CheckLineOn()", *controller, &boxMove::CheckLineOn);
            ButtonOf(open).Bind("boxMove.CheckItmeDia()", *controller, &boxMove::CheckItmeDia);
        }
    ButtonOf(open).Bind("UseItems()", gm.items, &PlayItems::UseItems);
    gm.items.ImageItemStar = &star;

    if (gm.endlessScore)
        gm.items.endItemStar = &ui::Picture(*gm.endlessScore, "endItemStar", {SpriteShape::Star},
                                            {-225, 20}, {56, 56}, kGold);
    if (gm.stageUI)
        gm.items.stageItemStar = &ui::Picture(*gm.stageUI, "stageItemStar", {SpriteShape::Star},
                                              {-225, 20}, {56, 56}, kGold);

    GameObject& slow = Counter(canvas, "TextItem03", {0, -535}, {300, 70}, 56, kSlow);
    gm.items.TextItem03 = &slow;

    // Under the wallet: lit while a spend counts the wallet down.
    GameObject& spending =
        ui::Picture(canvas, "subingRed", {SpriteShape::Bar}, {218, 524}, {200, 10}, Color::Red());
    gm.items.subingRed = &spending;

    // A modal panel: while it is up, nothing of play under it takes a press.
    GameObject& veil = Veil(canvas, "PanelItems");
    GameObject& panel =
        ui::Panel(veil, "PanelItemsCard", {0, -40}, {640, 860}, kOverlay, {SpriteShape::RoundRect});
    Words(panel, "title", "ITEMS", "아이템", {0, 360}, {560, 90}, 64);
    GameObject** buys[] = {&gm.items.ButtonItem01, &gm.items.ButtonItem02, &gm.items.ButtonItem03};
    GameObject** infos[] = {&gm.items.ButtonItemDes01, &gm.items.ButtonItemDes02,
                            &gm.items.ButtonItemDes03};
    GameObject** texts[] = {&gm.items.TextItemDes01, &gm.items.TextItemDes02,
                            &gm.items.TextItemDes03};
    for (int i = 0; i < 3; ++i)
        Row(panel, gm, kRows[i], i + 1, 210.0f - 200.0f * i, *buys[i], *infos[i], *texts[i]);

    // Item 1 is also the hint: its notice comes up only when the purchase went through.
    ButtonOf(*gm.items.ButtonItem01).AddListener("LineStopItem01()", [&gm] {
        const int before = WalletCount::Total();
        gm.items.LineStopItem01();
        if (WalletCount::Total() < before && gm.items.TextItem01)
            gm.items.TextItem01->SetActive(true);
    });
    // The hint mark of item 1, a badge in the purchase control's top corner: "?" until the hint
    // has been given, then "HINT".
    if (gm.boxMove)
        if (auto* controller = gm.boxMove->GetComponent<boxMove>()) {
            GameObject& mark =
                ui::Label(*gm.items.ButtonItem01, "itemB01", "?", {-72, 38}, {40, 40}, 30, kGold);
            GameObject& given = Words(*gm.items.ButtonItem01, "itemB01text", "HINT", "힌트",
                                      {-52, 42}, {80, 32}, 22);
            given.GetComponent<Text>()->color = kGold;
            given.SetActive(false);
            controller->itemB01 = &mark;
            controller->itemB01text = &given;
        }
    ButtonOf(*gm.items.ButtonItem02).Bind("LineStopItem02()", gm.items, &PlayItems::LineStopItem02);
    ButtonOf(*gm.items.ButtonItem03).Bind("LineStopItem03()", gm.items, &PlayItems::LineStopItem03);

    Button& close = ButtonOf(WordsButton(panel, "ButtonItemsClose", "CLOSE", "닫기", {0, -350},
                                         {300, 96}, ui::ButtonStyle::Secondary()));
    close.Bind("ButtonItemDes(4)", gm.items, &PlayItems::ButtonItemDes, 4);
    close.Bind("PanelItemsOff()", gm.items, &PlayItems::PanelItemsOff);
    gm.items.PanelItems = &veil;

    for (GameObject* o : {&star, &slow, &spending, &veil}) o->SetActive(false);
    for (GameObject* o : {gm.items.endItemStar, gm.items.stageItemStar})
        if (o) o->SetActive(false);
}
