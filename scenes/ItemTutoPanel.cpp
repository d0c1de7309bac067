// The item tutorial panel. Page 1 is the play screen with its items control, page 2 the item
// panel with the three prices, page 3 the three descriptions. Each step's arrow carries the
// step's caption, so showing one arrow alone also shows what it explains.

#include "scenes/ItemTutoPanel.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/SceneKit.h"
#include "screens/ItemDesTuto.h"
#include "screens/Settuto.h"

using namespace engine;
using namespace kit;

namespace {

const Color kSoft = Color::Bytes(200, 200, 230);
const Color kPlate = Color::Bytes(255, 255, 255, 14);
const Color kCard = Color::Bytes(44, 38, 100);

// Appends the number with at least two digits: "arrow" and 3 give "arrow03". The result is cut at
// 39 characters, which is ample for the short prefixes used here.
std::string Numbered(const char* prefix, int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

// The texts of one item in both languages, with its price; page 2 uses the name and price, page 3
// the description.
struct ItemRow {
    const char* en;
    const char* kor;
    int price;
    const char* descEn;
    const char* descKor;
};
// Prices come from the PlayItems constants, so a changed cost shows up here by itself. The
// descriptions are plain text and have to be edited by hand when an item's effect changes.
constexpr std::array<ItemRow, 3> kItems{{
    {"STOP", "멈춤", PlayItems::kItem01Cost, "Bars stop until you land.\nThe fitting piece grows.",
     "착지할 때까지 바가 멈춤.\n맞는 조각이 커짐."},
    {"STOP 10s", "10초 멈춤", PlayItems::kItem02Cost, "Bars stop for 10 s\nor until you jump.",
     "10초 또는 점프할 때까지\n바가 멈춤."},
    {"SLOW 30s", "슬로우 30초", PlayItems::kItem03Cost, "Every line at half speed\nfor 30 s.",
     "30초 동안 모든 줄이\n절반 속도."},
}};

// Arrows: the yellow frame around what the step explains (centre and size, in the panel) and
// the step's caption.
struct ArrowRow {
    Vector2 at;
    Vector2 size;
    const char* en;
    const char* kor;
};
// Entry 0 is blank so that entry k belongs to arrow k. Positions are in the panel, while the pages
// stand at y -20, so that is added to a part's place on its page. The items control at (200,
// -220), sized 160 by 80, gives (200, -240) and, with 14 spare on each side, 188 by 108. The first
// item row at (20, 130), sized 500 by 126, gives (20, 110) and 528 by 154. Move a part on a page
// and its frame here must follow.
constexpr std::array<ArrowRow, 8> kArrows{{
    {{0, 0}, {0, 0}, "", ""},
    {{200, -240},
     {188, 108},
     "Tap ITEMS while you play.\nThe game waits while you choose.",
     "플레이 중 아이템을 누르세요.\n고르는 동안 게임이 멈춥니다."},
    {{20, 110},
     {528, 154},
     "STOP: every timer bar stops\nuntil you land again.",
     "멈춤: 다시 착지할 때까지\n모든 타이머 바가 멈춥니다."},
    {{20, 110},
     {528, 154},
     "With STOP, the piece that fits\nyour box is shown larger.",
     "멈춤을 쓰면 상자에 맞는\n조각이 크게 보입니다."},
    {{20, -40},
     {528, 154},
     "STOP 10s: the bars wait 10 seconds\nor until your next jump.",
     "10초 멈춤: 10초 동안 또는\n다음 점프까지 바가 멈춥니다."},
    {{20, -190},
     {528, 154},
     "SLOW: every line and bar moves\nat half speed for 30 seconds.",
     "슬로우: 30초 동안 모든 줄과\n바가 절반 속도로 움직입니다."},
    {{220, 110},
     {96, 96},
     "Tap ? beside an item\nto read what it does.",
     "아이템 옆의 ?를 누르면\n설명을 볼 수 있습니다."},
    {{189, -40},
     {170, 460},
     "Items cost diamonds: earn them\nfrom bonuses and base lines.",
     "아이템은 다이아로 삽니다.\n보너스와 기준선에서 모으세요."},
}};

// All pages share one place and size, so they lie on top of each other and just one should be up
// at a time. The arrow table relies on the -20 offset.
GameObject& Page(GameObject& panel, const char* name) {
    return ui::Panel(panel, name, {0, -20}, {600, 560}, kPlate, {SpriteShape::RoundRect});
}

// Page 1: a line with its bar above the player's box, and the items control.
void PlayPage(GameObject& page) {
    ui::Picture(page, "bar", {SpriteShape::Bar}, {0, 150}, {500, 14}, kAccent);
    const Color cell = Color::Bytes(0, 200, 255);
    // Four pieces of one cell each above a four-cell box with one cell filled: the second
    // piece fills the cell the box still needs.
    const Vector2 slot[4] = {{-18, 18}, {18, 18}, {-18, -18}, {18, -18}};
    // Pieces stand at x -180, -60, 60 and 180, each with its cell in the slot of the same index.
    // The last one's cell is black.
    for (int i = 0; i < 4; ++i) {
        const float x = -180.0f + 120.0f * float(i);
        ui::Picture(page, "piece", {SpriteShape::Frame}, {x, 100}, {80, 80}, Color::White());
        ui::Picture(page, "cell", {SpriteShape::Square}, {x + slot[i].x, 100 + slot[i].y}, {32, 32},
                    i == 3 ? Color::Black() : cell);
    }
    ui::Picture(page, "box", {SpriteShape::Frame}, {0, -60}, {100, 100}, Color::White());
    // Slot 1, the upper right, is left out: it is the gap that the second piece fills. The factor
    // 1.25 fits the slots to the box, which is 100 wide where a piece is 80; an offset of 18
    // becomes 22.5 and a cell of 32 becomes 40.
    for (int i : {0, 2, 3})
        ui::Picture(page, "boxCell", {SpriteShape::Square},
                    {slot[i].x * 1.25f, -60 + slot[i].y * 1.25f}, {40, 40}, cell);
    GameObject& items =
        ui::Panel(page, "itemsButton", {200, -220}, {160, 80}, kAccent, {SpriteShape::RoundRect});
    Words(items, "label", "ITEMS", "아이템", {0, 0}, {150, 60}, 32);
    ui::Picture(items, "star", Sprite::Mode(8, SpriteSize::Small), {70, 34}, {36, 36},
                Color::Bytes(255, 220, 60));
}

// Page 2 and 3: the three items as rows, with their prices (page 2) or descriptions (page 3).
void ItemRows(GameObject& page, bool descriptions) {
    // Row centres fall at 130, -20 and -170. Both pages use the same rows, so the arrow frames fit
    // either one.
    for (int i = 0; i < 3; ++i) {
        const ItemRow& item = kItems[i];
        const float y = 130.0f - 150.0f * float(i);
        GameObject& row =
            ui::Panel(page, "item", {20, y}, {500, 126}, kCard, {SpriteShape::RoundRect});
        if (descriptions) {
            Words(row, "desc", item.descEn, item.descKor, {-40, 0}, {380, 100}, 26);
            // The question mark is only drawn here, as a frame and a label, with no button behind
            // it. The arrow at (220, 110) points at the first row's mark: 20 + 200 across and 130
            // - 20 up.
            ui::Picture(row, "more", {SpriteShape::RoundFrame}, {200, 0}, {64, 64}, kSoft);
            ui::Label(row, "moreMark", "?", {200, 0}, {64, 64}, 40);
        } else {
            Words(row, "name", item.en, item.kor, {-80, 0}, {300, 60}, 38);
            ui::Picture(row, "gem", {SpriteShape::Gem}, {120, 0}, {40, 40}, kGem);
            ui::Label(row, "price", std::to_string(item.price), {190, 0}, {100, 60}, 38);
        }
    }
}

}  // namespace

GameObject& ItemTutoPanel(GameObject& canvas, GameManager& gm) {
    GameObject& panel = ui::Panel(canvas, "PanelItemDesTuto", {0, -20}, {720, 1320},
                                  Color::Bytes(22, 26, 51), {SpriteShape::Square});
    // The component that runs the steps sits on the panel itself; the rest of this function builds
    // the parts and hands it a pointer to each.
    auto& tuto = panel.AddComponent<ItemDesTuto>();

    GameObject& page1 = Page(panel, "tuto01");
    PlayPage(page1);
    GameObject& page2 = Page(panel, "tuto02");
    ItemRows(page2, false);
    GameObject& page3 = Page(panel, "tuto03");
    ItemRows(page3, true);
    // Only the first page is up when the tutorial opens; the steps switch pages from there.
    page2.SetActive(false);
    page3.SetActive(false);
    tuto.tuto01 = &page1;
    tuto.tuto02 = &page2;
    tuto.tuto03 = &page3;

    // The bound is the component's own count, while `kArrows[k]` below is this file's table. The
    // count runs from 1 and is included, so it may not go above 7 unless the table of eight
    // entries grows with it.
    for (int k = 1; k <= ItemDesTuto::kArrows; ++k) {
        const ArrowRow& a = kArrows[k];
        GameObject& arrow =
            ui::Panel(panel, Numbered("arrow", k), {0, 0}, {660, 1060}, Color::Clear());
        ui::Picture(arrow, "pointer", {SpriteShape::RoundFrame}, a.at, a.size,
                    Color::Bytes(255, 220, 60));
        Words(arrow, "caption", a.en, a.kor, {0, 340}, {600, 110}, 32);
        tuto.arrow[k] = &arrow;
    }

    // Has the same place, size and shape as the pages, so it covers whichever page is up, dimming
    // it behind the gem and the amount.
    GameObject& mask = ui::Panel(panel, "bonuslineImageMask", {0, -20}, {600, 560},
                                 Color::Bytes(12, 14, 32, 225), {SpriteShape::RoundRect});
    ui::Picture(mask, "glow", {SpriteShape::Circle}, {0, 40}, {300, 300},
                Color{kAccent.r, kAccent.g, kAccent.b, 0.3f});
    ui::Picture(mask, "gem", {SpriteShape::Gem}, {0, 40}, {170, 170}, kGem);
    ui::Label(mask, "amount", "+100", {0, -140}, {400, 110}, 96);
    tuto.bonuslineImageMask = &mask;

    // `titleline` and `bonusline` are clear layers of equal size, each with its own heading and
    // its own control at the same spot. Showing one in place of the other swaps NEXT for GET
    // without moving the control.
    GameObject& title = ui::Panel(panel, "titleline", {0, 0}, {660, 1060}, Color::Clear());
    Words(title, "title", "ITEMS", "아이템", {0, 450}, {600, 80}, 60);
    Button& next =
        ButtonOf(WordsButton(title, "ButtonTutoNext", "NEXT", "다음", {0, -440}, {320, 104}));
    next.Bind("SetTuto(step + 1)", tuto, &ItemDesTuto::NextTuto);
    tuto.titleline = &title;

    GameObject& bonus = ui::Panel(panel, "bonusline", {0, 0}, {660, 1060}, Color::Clear());
    Words(bonus, "title", "TUTORIAL BONUS", "튜토리얼 보너스", {0, 450}, {600, 80}, 56);
    Words(bonus, "caption", "Items are ready. Here is a gift to start.",
          "아이템 준비 완료! 시작 선물을 받으세요.", {0, 340}, {600, 110}, 32);
    Button& finish =
        ButtonOf(WordsButton(bonus, "ButtonTutoFinish", "GET", "받기", {0, -440}, {320, 104}));
    // The last control calls the manager's items, not the tutorial component that NEXT steps
    // through.
    finish.Bind("FinishBonus()", gm.items, &PlayItems::FinishBonus);
    tuto.bonusline = &bonus;

    // A second component on the panel works on the same three pages, so a page that is replaced
    // must be set in both.
    auto& colours = panel.AddComponent<Settuto>();
    colours.tuto1 = &page1;
    colours.tuto2 = &page2;
    colours.tuto3 = &page3;

    // The manager's items get the pointer so that they can reach the panel, which stays switched
    // off from here on until it is shown.
    gm.items.PanelItemDesTuto = &panel;
    panel.SetActive(false);
    return panel;
}
