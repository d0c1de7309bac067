// The daily bonus panel. The six day cards are one card built from each day's row: its flight
// point (the card's centre) and its amount.

#include "scenes/DailyBonusPanel.h"

#include <cstdio>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/SceneKit.h"
#include "screens/DailyBonus.h"

using namespace engine;
using namespace kit;

namespace {

// Pads the number to two digits, so "button" and 3 give "button03". The buffer holds 39
// characters, and a longer name would be cut.
std::string Numbered(const char* prefix, int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

// One day card at its flight point; children in drawing order, the third the recoloured face.
// The cards at ±270 keep today's highlight inside the screen's 32-unit margin.
void DayCard(GameObject& panel, DailyBonus& bonus, int n) {
    const Vector3 at = DailyBonus::kFlightFrom[n];
    // The shadow, the face and both state layers share this size, so they cover the same
    // rectangle.
    const Vector2 size{104, 330};
    GameObject& card = ui::Panel(panel, Numbered("button", n), {at.x, at.y}, size, Color::Clear());
    // 12 units larger than the card each way, so a 6-unit rim shows around the face drawn over it.
    GameObject& white = ui::Picture(card, Numbered("buttonWhite", n), {SpriteShape::RoundFrame},
                                    {0, 0}, {size.x + 12, size.y + 12}, Color::White());
    ui::Picture(card, "shadow", {SpriteShape::RoundRect}, {0, -6}, size,
                Color::Bytes(6, 8, 20, 220));
    // Has to stay the third child; a picture inserted ahead of it would take its place in the
    // recolouring.
    ui::Picture(card, "face", {SpriteShape::RoundRect}, {0, 0}, size, Color::Black());
    const std::string dayEn = "DAY " + std::to_string(n);
    const std::string dayKo = std::to_string(n) + "일차";
    Words(card, "dayName", dayEn.c_str(), dayKo.c_str(), {0, 128}, {100, 50}, 28);

    // This layer and buttonOk lie on the same spot, one with the day's amount, the other with a
    // dimmed gem and a tick. Both are left switched on here and handed to the DailyBonus component
    // below.
    GameObject& on = ui::Panel(card, Numbered("buttonOn", n), {0, 0}, size, Color::Clear());
    ui::Picture(on, "gem", {SpriteShape::Gem}, {0, 10}, {84, 84}, kGem);
    // Grows by 50 a day: 50 on day 1, 150 on day 3. This writes only the card's text.
    ui::Label(on, "amount", std::to_string(50 * n), {0, -105}, {100, 70}, 42);

    GameObject& ok = ui::Panel(card, Numbered("buttonOk", n), {0, 0}, size, Color::Clear());
    ui::Picture(ok, "gem", {SpriteShape::Gem}, {0, 10}, {84, 84},
                Color{kGem.r, kGem.g, kGem.b, 0.25f});
    ui::Label(ok, "check", "\u2713", {0, 10}, {100, 130}, 110, Color::White());
    Words(ok, "claimed", "DONE", "완료", {0, -105}, {100, 50}, 28);

    // The arrays are indexed by the day itself, so the first card goes into element 1 and element
    // 0 is not filled here.
    bonus.button[n] = &card;
    bonus.buttonOn[n] = &on;
    bonus.buttonOk[n] = &ok;
    bonus.buttonWhite[n] = &white;
}

// A gem and a counter side by side, centred on `y` of a control.
void GemAmount(GameObject& parent, const char* counter, float y) {
    // The gem spans -74 to -30 and the counter starts at -22, which leaves a gap of 8. Left
    // alignment keeps the first digit beside the gem however long the number grows.
    ui::Picture(parent, "gem", {SpriteShape::Gem}, {-52, y}, {44, 44}, kGem);
    Counter(parent, counter, {38, y}, {120, 56}, 44, Color::White(), TextAlign::Left);
}

}  // namespace

GameObject& DailyBonusPanel(GameObject& canvas, GameManager& gm) {
    GameObject& panel =
        ui::Panel(canvas, "bonusPanel", {0, 0}, {720, 1280}, Color::Bytes(22, 26, 51));
    Words(panel, "title", "DAILY BONUS", "출석 보너스", {-110, 566}, {440, 90}, 56);
    auto& bonus = panel.AddComponent<DailyBonus>();
    for (int n = 1; n <= DailyBonus::kDays; ++n) DayCard(panel, bonus, n);

    // Read once, while building, so the home screen must already be in prompts.startPanel. If it
    // is null, claiming and closing still hide this panel but bring no other one up.
    GameObject* home = gm.prompts.startPanel;
    GameObject& claim = ui::MakeButton(panel, "ButtonDayClaim", "", {-165, -390}, {300, 130});
    Words(claim, "label", "CLAIM", "받기", {0, 30}, {280, 50}, 36);
    GemAmount(claim, "TextDdia", -26);
    Button& claimPress = ButtonOf(claim);
    // The handler's component sits on the panel that the next binding hides, so the claim is bound
    // ahead of the hide.
    claimPress.Bind("DiaButton()", bonus, &DailyBonus::DiaButton);
    Show(claimPress, "bonusPanel.SetActive(false)", panel, false);
    if (home) Show(claimPress, "startPanel.SetActive(true)", *home, true);

    GameObject& ads = ui::MakeButton(panel, "ButtonDayAds", "", {165, -390}, {300, 130},
                                     ui::ButtonStyle::Secondary());
    Words(ads, "label", "AD  x2", "광고  x2", {0, 30}, {280, 50}, 36);
    GemAmount(ads, "TextAds", -26);

    Button& close = ButtonOf(WordsButton(panel, "ButtonDayClose", "LATER", "나중에", {0, -515},
                                         {280, 90}, ui::ButtonStyle::Secondary()));
    Show(close, "bonusPanel.SetActive(false)", panel, false);
    if (home) Show(close, "startPanel.SetActive(true)", *home, true);

    gm.prompts.bonusPanel = &panel;
    // Switched off only once the cards, buttons and references are in place; whoever opens it goes
    // through prompts.bonusPanel or the returned reference.
    panel.SetActive(false);
    return panel;
}
