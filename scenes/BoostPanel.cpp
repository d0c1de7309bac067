#include "scenes/BoostPanel.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/Clips.h"
#include "scenes/SceneKit.h"
#include "screens/boostAni.h"
#include "screens/score1.h"

using namespace engine;
using namespace kit;

namespace {

// The start animation reveals the caption at kCaptionAt; the caption reaches the clock
// kCaptionSec later, and the clock comes up then.
constexpr float kCaptionAt = 0.45f;
constexpr float kCaptionSec = 1.25f;

// The caption's own motion once the start animation reveals it: it lands, holds, then flies
// into the clock in the top left corner and switches itself off.
clips::Clip CaptionFlight(Vector2 toClock) {
    constexpr float kFlyAt = 0.85f;
    auto c = std::make_shared<AnimationClip>(kCaptionSec);
    c->Scale("", AnimationCurve({{0, 0.3f, Easing::BackOut},
                                 {0.3f, 1},
                                 {kFlyAt, 1, Easing::EaseIn},
                                 {kCaptionSec, 0.3f}}));
    c->Move("", AnimationCurve::Eased(Easing::EaseIn, kFlyAt, 0, kCaptionSec, toClock.x),
            AnimationCurve::Eased(Easing::EaseIn, kFlyAt, 0, kCaptionSec, toClock.y));
    c->Fade("", AnimationCurve::Eased(Easing::EaseIn, 1.0f, 1, kCaptionSec, 0));
    c->Event(kCaptionSec, "Off", &score1::Off);
    return c;
}

// The boost start: the big x2 bounces in with a ring of light, the double-bonus sound, the
// caption, the clock coming up as the caption reaches it, and the panel switching itself off.
// The panel is a clear group: it catches no presses, so the screen under it answers at once.
clips::Clip BoostStart() {
    auto c = std::make_shared<AnimationClip>(2.4f);
    c->Scale("boostAniX2",
             AnimationCurve(
                 {{0, 0, Easing::Bounce}, {0.5f, 1}, {1.7f, 1, Easing::EaseIn}, {2.2f, 1.3f}}));
    c->Fade("boostAniX2", AnimationCurve::Eased(Easing::EaseIn, 1.7f, 1, 2.2f, 0));
    c->Scale("boostAniGlow", AnimationCurve::Eased(Easing::EaseOut, 0, 0.2f, 0.8f, 1.2f));
    c->Fade("boostAniGlow",
            AnimationCurve(
                {{0, 0, Easing::EaseOut}, {0.25f, 1}, {0.9f, 1, Easing::EaseIn}, {1.8f, 0}}));
    c->Active("textboost", {{0, false}});
    c->Active("boostTextStart", {{0, false}, {kCaptionAt + kCaptionSec, true}});
    c->Event(0.3f, "OnSound", &boostAni::OnSound);
    c->Event(kCaptionAt, "OnTextBoost", &boostAni::OnTextBoost);
    c->Event(2.4f, "Off", &boostAni::Off);
    return c;
}

void BoostStartPanel(GameObject& canvas, GameManager& gm, GameObject& clock) {
    GameObject& ani = ui::Panel(canvas, "panelBoostAni", {0, 80}, {720, 720}, Color::Clear());
    ui::Picture(ani, "boostAniGlow", {SpriteShape::Circle}, {0, 60}, {480, 480},
                Color{kGold.r, kGold.g, kGold.b, 0.18f});
    ui::Label(ani, "boostAniX2", "x2", {0, 60}, {400, 260}, 240, kGold);
    GameObject& caption =
        Words(ani, "textboost", "DOUBLE BONUS!", "보너스 2배!", {0, -160}, {640, 100}, 64);
    caption.AddComponent<score1>();
    const Vector3 from = ani.transform().localPosition() + caption.transform().localPosition();
    const Vector3 to = clock.transform().localPosition();
    clips::Animate(caption, CaptionFlight({to.x - from.x, to.y - from.y}));
    ani.AddComponent<boostAni>().textboost = &caption;
    clips::Animate(ani, BoostStart()).BindTarget("boostTextStart", clock);
    caption.SetActive(false);
    ani.SetActive(false);
    gm.diaBoost.panelBoostAni = &ani;
}

}  // namespace

void BoostPanel(GameObject& canvas, GameManager& gm, GameObject& home) {
    // The clock mirrors the wallet in the top left corner, on every screen; the offer sits on
    // the home screen under the wallet.
    GameObject& clock = ui::Panel(canvas, "boostTextStart", {-218, 570}, {220, 76}, kPanel,
                                  {SpriteShape::RoundRect});
    ui::Label(clock, "boostTextStartX2", "x2", {-66, 0}, {70, 60}, 40, kGold);
    Counter(clock, "TextBoost", {30, 0}, {130, 60}, 40);
    gm.diaBoost.boostTextStart = &clock;

    GameObject& offer =
        ui::MakeButton(home, "boostStart", "", {218, 474}, {220, 96}, ui::ButtonStyle::Secondary());
    ui::Label(offer, "boostStartX2", "x2", {-66, 0}, {70, 60}, 40, kGold);
    Words(offer, "boostStartLabel", "BOOST", "부스트", {30, 0}, {130, 60}, 32);
    gm.diaBoost.boostStart = &offer;

    GameObject& panel = Veil(canvas, "panelBoost");
    GameObject& card =
        ui::Panel(panel, "panelBoostCard", {0, 60}, {600, 640}, kPanel, {SpriteShape::RoundRect});
    Words(card, "title", "DOUBLE BONUS", "보너스 2배", {0, 240}, {560, 90}, 60);
    ui::Label(card, "x2", "x2", {0, 125}, {300, 140}, 120, kGold);
    Words(card, "boostText",
          "Watch an ad: your end-of-run bonuses are doubled for 5 minutes of play.",
          "광고를 보면 5분 동안 플레이 보너스가 2배가 됩니다.", {0, 0}, {540, 130}, 34);
    WordsButton(card, "ButtonBoostAds", "WATCH AD", "광고 보기", {0, -130}, {400, 110});
    Button& close = ButtonOf(WordsButton(card, "ButtonBoostClose", "CLOSE", "닫기", {0, -255},
                                         {300, 96}, ui::ButtonStyle::Secondary()));
    Show(close, "panelBoost.SetActive(false)", panel, false);
    Show(ButtonOf(offer), "panelBoost.SetActive(true)", panel, true);
    gm.adverts.panelBoost = &panel;

    BoostStartPanel(canvas, gm, clock);
    clock.SetActive(false);
    panel.SetActive(false);
}
