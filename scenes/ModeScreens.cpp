// The mode and stage selection screens. The ten modes and the thirty stages are rows of one
// table each; every mode button and stage button is built by the same code from its row.

#include "scenes/ModeScreens.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/SEmanager.h"
#include "scenes/SceneKit.h"
#include "screens/StageManager.h"
#include "screens/endlessManager.h"
#include "screens/panelStage.h"
#include "screens/stagebutton.h"

using namespace engine;
using namespace kit;

namespace {

struct ModeName {
    const char* en;
    const char* kor;
};
// Entry 0 is an empty filler, so a mode number from 1 to 10 indexes the table directly:
// kModeNames[4] is DIAMOND. The callers' loops run from 1 to 10 and nothing checks the index, so a
// new mode needs its row here as well as wider loops.
constexpr std::array<ModeName, 11> kModeNames{{{"", ""},
                                               {"BOX", "박스"},
                                               {"CIRCLE", "원"},
                                               {"TRIANGLE", "삼각형"},
                                               {"DIAMOND", "다이아"},
                                               {"HEART", "하트"},
                                               {"CLOVER", "클로버"},
                                               {"SPADE", "스페이드"},
                                               {"STAR", "별"},
                                               {"CRESCENT", "초승달"},
                                               {"SNOW", "눈꽃"}}};

const Color kCard = Color::Bytes(44, 38, 100);
// The alpha of 190 out of 255 leaves the shape and name faintly visible through the veil.
const Color kLockVeil = Color::Bytes(58, 58, 78, 190);
// The selection screens cover the world behind them entirely.
const Color kScreen = Color::Bytes(22, 26, 51);
const Color kLockGrey = Color::Bytes(150, 150, 170);
const Color kSoft = Color::Bytes(200, 200, 230);

// Pads the number to two digits, so ("lock", 2) gives "lock02" and ("lock", 10) gives "lock10".
// The buffer holds 39 characters and the terminator; snprintf cuts anything longer instead of
// overrunning it.
std::string Numbered(const char* prefix, int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

ui::ButtonStyle CardStyle() {
    ui::ButtonStyle style;
    style.fill = kCard;
    return style;
}

// Where mode n's card stands in a two-column grid of five rows.
Vector2 ModeCardPos(int n) {
    // n counts from 1, hence the n - 1. Mode 4 gives column 1, row 1 and so {166, 148}; mode 10
    // ends the grid at {166, -368}. The steps of 332 and 172 leave gaps of 12 and 16 between cards
    // of 320 by 156.
    const int column = (n - 1) % 2, row = (n - 1) / 2;
    return {column == 0 ? -166.0f : 166.0f, 320.0f - 172.0f * float(row)};
}

// One mode card: the shape, the name, the mode's counter text and, on modes 2..10, a lock
// veil over all of it (named lock02 .. lock10).
struct ModeCard {
    GameObject* button = nullptr;
    // Stays null for mode 1, which has no veil; whoever uses it must allow for that.
    GameObject* lock = nullptr;
};
// Builds the card with its children but binds no press, so the endless and the stage screen can
// share it and add their own action. The two prefixes keep the object names of the two screens
// apart.
ModeCard MakeModeCard(GameObject& panel, const char* buttonPrefix, const char* counterPrefix,
                      int n) {
    const Vector2 size{320, 156};
    GameObject& card =
        ui::MakeButton(panel, Numbered(buttonPrefix, n), "", ModeCardPos(n), size, CardStyle());
    ui::Picture(card, "shape", Sprite::Mode(n, SpriteSize::Large), {-100, 0}, {96, 96}, kAccent);
    Words(card, "name", kModeNames[n].en, kModeNames[n].kor, {50, 36}, {200, 50}, 34);
    Counter(card, Numbered(counterPrefix, n).c_str(), {50, -26}, {200, 70}, 28, kSoft);
    ModeCard made{&card, nullptr};
    // The veil is added after the shape, name and counter, so that it is drawn over them.
    if (n >= 2) {
        // The veil only greys the card: a press still reaches it and plays the fail sound.
        GameObject& veil = ui::Picture(card, Numbered("lock", n), {SpriteShape::RoundRect}, {0, 0},
                                       size, kLockVeil);
        // A child of the veil, so it appears and disappears with it; it sits at the same offset as
        // the mode's shape and covers that.
        ui::Picture(veil, "lockIcon", {SpriteShape::Lock}, {-100, 0}, {64, 64}, kLockGrey);
        // Only a veil: a press goes through to the card, which refuses it with the fail sound.
        veil.GetComponent<Image>()->raycastTarget = false;
        made.lock = &veil;
    }
    return made;
}

// A press on a mode whose lock is shown only plays the fail sound.
void BindUnlessLocked(Button& b, const char* label, GameObject* lock, std::function<void()> go) {
    // The lock is looked at on each press, not when the listener is added, so switching the veil
    // off opens the mode without binding again. A null lock counts as open. The listener keeps the
    // bare pointer, which holds because the veil is a child of the very card that is pressed.
    b.AddListener(label, [lock, go = std::move(go)] {
        if (lock && lock->activeSelf()) {
            // Without a sound manager the press is still refused, just silently.
            if (SEmanager::instance) SEmanager::instance->PlayboxDeadSE();
            return;
        }
        go();
    });
}

// Leaves `from` by switching it off and `to` on; both must live as long as the button, whose
// listeners refer to them.
GameObject& BackButton(GameObject& panel, const char* name, GameObject& from, GameObject& to) {
    GameObject& back = WordsButton(panel, name, "BACK", "뒤로", {0, -505}, {300, 96},
                                   ui::ButtonStyle::Secondary());
    Show(ButtonOf(back), "panel.SetActive(false)", from, false);
    Show(ButtonOf(back), "back.SetActive(true)", to, true);
    return back;
}

// Where stage k's button stands in the grid of five columns and six rows.
Vector2 StageButtonPos(int k) {
    // k counts from 1 and fills the rows left to right: stage 7 gives column 1, row 1 and so
    // {-128, 170}, and stage 30 lands at {256, -350}.
    const int column = (k - 1) % 5, row = (k - 1) / 5;
    return {-256.0f + 128.0f * float(column), 300.0f - 130.0f * float(row)};
}

}  // namespace

// Builds the endless mode screen switched off and returns it for the caller to open. A press on an
// open mode stores the mode, hides the screen and then asks for the run through the game state;
// the back button returns to `home`.
GameObject& EndlessModes(GameObject& canvas, GameManager& gm, GameObject& home) {
    GameObject& panel = ui::Panel(canvas, "EndlessModePanel", {0, 0}, {720, 1280}, kScreen);
    Words(panel, "title", "ENDLESS", "무한 모드", {-110, 566}, {440, 90}, 64);
    Counter(panel, "TextEndlessGameMode", {0, 478}, {600, 56}, 40, kSoft);
    auto& locks = panel.AddComponent<endlessManager>();
    for (int n = 1; n <= 10; ++n) {
        const ModeCard card = MakeModeCard(panel, "ButtonEndlessMode", "TextEGameMode", n);
        // The component gets the veils by mode number; slot 1 is set to null, as mode 1 has none.
        locks.lock[n] = card.lock;
        const std::string label = "SetGameMode(" + std::to_string(n) + "); SetState(1)";
        // n is captured by value because the loop variable is gone by the time of a press; gm and
        // the panel are held by reference and must outlive the button.
        BindUnlessLocked(ButtonOf(*card.button), label.c_str(), card.lock, [&gm, &panel, n] {
            // The mode is stored before the state changes, so whatever reacts to the new state
            // already finds the chosen mode.
            gm.stages.SetGameMode(n);
            panel.SetActive(false);
            gm.SetState(StateCode::kEndlessAsked);
        });
    }
    BackButton(panel, "ButtonBack", panel, home);
    panel.SetActive(false);
    return panel;
}

// Fills a panel the caller has already made and leaves its visibility alone. Unlike the endless
// screen, a press here starts no run: it stores the mode and swaps this panel for the stage list.
void StageModeButtons(GameObject& stageModes, GameManager& gm, GameObject& stageList) {
    Counter(stageModes, "TextStageGameMode", {0, 478}, {600, 56}, 40, kSoft);
    auto& locks = stageModes.AddComponent<StageManager>();
    for (int n = 1; n <= 10; ++n) {
        const ModeCard card = MakeModeCard(stageModes, "ButtonStageMode", "TextSGameMode", n);
        locks.lock[n] = card.lock;
        const std::string label = "SetGameMode(" + std::to_string(n) + "); panelStage";
        BindUnlessLocked(ButtonOf(*card.button), label.c_str(), card.lock,
                         [&gm, &stageModes, &stageList, n] {
                             // Set before the list is switched on, so that the list opens with the
                             // chosen mode already in place.
                             gm.stages.SetGameMode(n);
                             stageModes.SetActive(false);
                             stageList.SetActive(true);
                         });
    }
}

// Builds one list of thirty buttons that serves all ten modes: a button carries only its stage
// number, and the mode comes from the earlier press on a mode card.
GameObject& StageList(GameObject& canvas, GameManager& gm, GameObject& stageModes) {
    GameObject& list = ui::Panel(canvas, "panelStage", {0, 0}, {720, 1280}, kScreen);
    auto& headers = list.AddComponent<panelStage>();
    for (int m = 1; m <= 10; ++m) {
        // All ten headers stand at the same place and would overlap if shown together; they are
        // handed to the component by mode number.
        GameObject& top =
            ui::Panel(list, Numbered("top", m), {-40, 520}, {560, 150}, Color::Clear());
        ui::Picture(top, "shape", Sprite::Mode(m, SpriteSize::Large), {-150, 0}, {100, 100},
                    kAccent);
        GameObject& name =
            Words(top, "name", kModeNames[m].en, kModeNames[m].kor, {110, 0}, {400, 90}, 64);
        name.GetComponent<Text>()->align = TextAlign::Left;
        headers.top[m] = &top;
    }
    Words(list, "hint", "Choose a stage", "스테이지를 고르세요", {0, 410}, {600, 50}, 34);

    for (int k = 1; k <= 30; ++k) {
        const Vector2 size{112, 112};
        // The button itself draws nothing; its look comes from the child pictures below.
        GameObject& b = ui::MakeButton(list, Numbered("ButtonStage", k), "", StageButtonPos(k),
                                       size, ui::ButtonStyle::Invisible());
        // Children in drawing order; the third is the image the lock state recolours.
        ui::Picture(b, "shadow", {SpriteShape::RoundRect}, {0, -6}, size,
                    Color::Bytes(8, 10, 24, 200));
        // Eight units larger than the button, so the rim stands out by 4 on each side; with
        // buttons 128 apart, 8 units remain between neighbouring rims.
        ui::Picture(b, "rim", {SpriteShape::RoundFrame}, {0, 0}, {size.x + 8, size.y + 8},
                    Color::Bytes(255, 255, 255, 50));
        ui::Picture(b, "fill", {SpriteShape::RoundRect}, {0, 0}, size, stagebutton::kOpenColor);
        // The lock and the number share the button's centre, and both go to the stagebutton
        // component along with the stage number.
        GameObject& lock =
            ui::Picture(b, "lockOj", {SpriteShape::Lock}, {0, 0}, {56, 56}, kLockGrey);
        GameObject& number = ui::Label(b, "numberOj", std::to_string(k), {0, 0}, size, 48);
        auto& sb = b.AddComponent<stagebutton>();
        sb.lockOj = &lock;
        sb.numberOj = &number;
        sb.stnumber = k;
        Button& press = ButtonOf(b);
        // The stage is bound first and the tutorial check last, so the check comes after the stage
        // is chosen and the list hidden.
        press.Bind("SetStage(" + std::to_string(k) + ")", gm.stages, &StageBuilder::SetStage, k);
        Show(press, "panelStage.SetActive(false)", list, false);
        press.Bind("CheckTuto()", gm, &GameManager::CheckTuto);
    }
    BackButton(list, "ButtonStageBack", list, stageModes);
    list.SetActive(false);
    return list;
}

// Draws a still example onto the existing tutorial panel without opening it; does nothing when the
// manager has no such panel.
void StageTutorial(GameManager& gm) {
    if (!gm.tutoPanel) return;
    GameObject& tuto = *gm.tutoPanel;
    Words(tuto, "tutoTitle", "HOW TO PLAY", "플레이 방법", {0, 310}, {560, 80}, 56);
    // A line of four pieces over a two-cell face: the one that fits fills the free cell.
    ui::Picture(tuto, "tutoLine", {SpriteShape::Bar}, {0, -30}, {540, 16},
                Color::Bytes(90, 96, 150));
    const Color piece = Color::Bytes(0, 200, 255);
    for (int i = 0; i < 4; ++i) {
        // Gives -195, -65, 65 and 195, four pieces centred on the panel.
        const float x = -195.0f + 130.0f * float(i);
        ui::Picture(tuto, "tutoPiece", {SpriteShape::Frame}, {x, 12}, {88, 44}, Color::White());
        // Each frame is 88 wide and holds two cells, centred 22 to either side. Only piece 1 has
        // its right cell filled, at -65 + 22 = -43; the others fill the left one. Piece 2 is also
        // black instead of coloured.
        ui::Picture(tuto, "tutoCell", {SpriteShape::Square}, {x + (i == 1 ? 22.0f : -22.0f), 12},
                    {40, 40}, i == 2 ? Color::Black() : piece);
    }
    // Stands right under piece 1, at x = -65. Its left cell is filled at -87, so the free one is
    // at -43, just where piece 1 has its square. Moving the pieces means moving the face and the
    // arrow too.
    ui::Picture(tuto, "tutoFace", {SpriteShape::Frame}, {-65, -150}, {88, 44}, Color::White());
    ui::Picture(tuto, "tutoFaceCell", {SpriteShape::Square}, {-87, -150}, {40, 40}, piece);
    // Borrows the shape of mode 3, the triangle, as the arrow between the face and the fitting
    // piece.
    ui::Picture(tuto, "tutoArrow", Sprite::Mode(3, SpriteSize::Small), {-65, -85}, {36, 36},
                kAccent);
}
