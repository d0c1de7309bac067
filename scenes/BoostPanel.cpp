#include "scenes/BoostPanel.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/SceneKit.h"

using namespace engine;
using namespace kit;

namespace {

const Color kGold = Color::Bytes(255, 214, 64);
// The offer covers the home controls under it.
const Color kOverlay = Color::Bytes(22, 26, 51, 252);

}  // namespace

void BoostPanel(GameObject& canvas, GameManager& gm, GameObject& home) {
    // The clock mirrors the wallet in the top left corner, on every screen; the offer sits on
    // the home screen under the wallet.
    GameObject& clock = ui::Panel(canvas, "boostTextStart", {-236, 592}, {220, 76}, kPanel,
                                  {SpriteShape::RoundRect});
    ui::Label(clock, "boostTextStartX2", "x2", {-66, 0}, {70, 60}, 40, kGold);
    Counter(clock, "TextBoost", {30, 0}, {130, 60}, 40);
    gm.boostTextStart = &clock;

    GameObject& offer =
        ui::MakeButton(home, "boostStart", "", {236, 496}, {220, 96}, ui::ButtonStyle::Secondary());
    ui::Label(offer, "boostStartX2", "x2", {-66, 0}, {70, 60}, 40, kGold);
    Words(offer, "boostStartLabel", "BOOST", "부스트", {30, 0}, {130, 60}, 32);
    gm.boostStart = &offer;

    GameObject& panel =
        ui::Panel(canvas, "panelBoost", {0, 60}, {600, 640}, kOverlay, {SpriteShape::RoundRect});
    Words(panel, "title", "DOUBLE BONUS", "보너스 2배", {0, 240}, {560, 90}, 60);
    ui::Label(panel, "x2", "x2", {0, 125}, {300, 140}, 120, kGold);
    Words(panel, "boostText",
          "Watch an ad: your end-of-run bonuses are doubled for 5 minutes of play.",
          "광고를 보면 5분 동안 플레이 보너스가 2배가 됩니다.", {0, 0}, {540, 130}, 34);
    WordsButton(panel, "ButtonBoostAds", "WATCH AD", "광고 보기", {0, -130}, {400, 110});
    Button& close = ButtonOf(WordsButton(panel, "ButtonBoostClose", "CLOSE", "닫기", {0, -255},
                                         {300, 96}, ui::ButtonStyle::Secondary()));
    Show(close, "panelBoost.SetActive(false)", panel, false);
    Show(ButtonOf(offer), "panelBoost.SetActive(true)", panel, true);
    gm.panelBoost = &panel;

    clock.SetActive(false);
    panel.SetActive(false);
}
