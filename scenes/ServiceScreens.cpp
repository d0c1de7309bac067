// The services' screens of the scene "game" and the bindings of the advert and bonus controls.

#include "scenes/ServiceScreens.h"

#include <memory>
#include <string>

#include "config/ServiceIds.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/Clips.h"
#include "scenes/SceneKit.h"
#include "screens/LeaderboardManager.h"
#include "screens/SaveNotice.h"
#include "screens/SetUI.h"
#include "screens/androidSet.h"
#include "screens/sharingSSImage.h"

using namespace engine;
using namespace kit;

namespace {

// The end panels' reveal: half a second after the panel comes up, its advert control is offered
// (the endless one from floor 10 on), and pops in.
constexpr float kRevealSec = 0.5f;

// Looks through the whole scene, not only under `canvas`, and finds switched-off objects too,
// which matters because panels are built hidden. Gives null when the name is not there, so callers
// test the result.
GameObject* Named(GameObject& canvas, const char* name) {
    return canvas.scene().FindIncludingInactive(name);
}

// Null means either no such object or an object without a Button; the callers treat both as
// nothing to bind.
Button* ButtonNamed(GameObject& canvas, const char* name) {
    GameObject* o = Named(canvas, name);
    return o ? o->GetComponent<Button>() : nullptr;
}

// A rewarded-advert control: the reward, its flight target when it has one, then the advert.
void BindReward(GameObject& canvas, GameManager& gm, const char* name, int kind, int target) {
    Button* b = ButtonNamed(canvas, name);
    if (!b) return;
    b->Bind("AdsRewerd(" + std::to_string(kind) + ")", gm.adverts, &Adverts::AdsRewerd, kind);
    // A target of 0 means the reward has no flight target. "goverAdsButton" (3, 4) gets
    // AdsRewerd(3), SetUads(4), ShowRAd(), while "ButtonBoostAds" (2, 0) gets only AdsRewerd(2)
    // and ShowRAd().
    if (target > 0)
        b->Bind("SetUads(" + std::to_string(target) + ")", gm.adverts, &Adverts::SetUads, target);
    // Bound after the kind and the target, so that both are already set when the advert is asked
    // for.
    b->Bind("ShowRAd()", gm.adverts, &Adverts::ShowRAd);
}

// A bonus control pays once: it hides itself after paying.
void BindBonus(GameObject& canvas, GameManager& gm, const char* name, int k) {
    // The object itself is kept as well as its button, because the press has to hide it.
    GameObject* o = Named(canvas, name);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) return;
    b->Bind("GetBonus(" + std::to_string(k) + ")", gm.adverts, &Adverts::GetBonus, k);
    Show(*b, "SetActive(false)", *o, false);
}

void BindInterstitial(GameObject& canvas, GameManager& gm, const char* name) {
    if (Button* b = ButtonNamed(canvas, name))
        b->Bind("AdmobShow()", gm.adverts, &Adverts::AdmobShow);
}

// Works on controls that other screens have made, so it has to run after them: a control that does
// not exist yet is skipped without a message and stays unbound. The two numbers of a reward are
// its kind and its flight target; renumbering one here changes what Adverts receives.
void AdvertBindings(GameObject& canvas, GameManager& gm) {
    BindReward(canvas, gm, "ButtonDayAds", 1, 3);
    BindReward(canvas, gm, "ButtonBoostAds", 2, 0);
    BindReward(canvas, gm, "goverAdsButton", 3, 4);
    BindReward(canvas, gm, "stGoverAdsButton", 4, 3);
    BindReward(canvas, gm, "stClearAdsButton", 5, 3);
    BindReward(canvas, gm, "ButtonContiAds", 6, 0);
    BindBonus(canvas, gm, "goverBonusButton", 1);
    BindBonus(canvas, gm, "stClearBonusButton", 2);
    BindInterstitial(canvas, gm, "goverButton");
    BindInterstitial(canvas, gm, "ButtonNextStage");
    BindInterstitial(canvas, gm, "ButtonStageRetry");
    // Stays null if the scene has no such panel.
    gm.adverts.panelBoost = Named(canvas, "panelBoost");

    if (GameObject* gover = Named(canvas, "goverButton")) {
        auto reveal = std::make_shared<AnimationClip>(kRevealSec);
        // The event sits at the very end of the clip, at 0.5 s of 0.5 s. The endless control is
        // revealed through a call, so that Adverts can decide whether to offer it; the stage one
        // below is simply switched on by its clip.
        reveal->Event(kRevealSec, "GoverAdsLineOn()", gm.adverts, &Adverts::GoverAdsLineOn);
        clips::Animate(*gover, reveal);
    }
    if (GameObject* clear = Named(canvas, "stClearPanel")) {
        auto reveal = clips::PanelOpen(kRevealSec);
        // The reveal is added to the panel's own opening clip, so a single clip carries both.
        reveal->Active("stClearAdsButton", {{kRevealSec, true}});
        clips::Animate(*clear, reveal);
    }
    for (const char* name : {"goverAdsButton", "stClearAdsButton"})
        if (GameObject* ads = Named(canvas, name)) clips::Animate(*ads, clips::Pop());
}

// The rate offer of the end panels.
void RateOffer(GameObject& canvas, GameManager& gm) {
    // On the endless game-over card, under its controls.
    GameObject& rate = WordsButton(canvas, "ratebutton", "RATE PLINKROW", "평가하기", {0, -370},
                                   {420, 90}, ui::ButtonStyle::Secondary());
    Button& b = ButtonOf(rate);
    b.Bind("Rate()", gm.links, &StoreLinks::Rate);
    Show(b, "ratebutton.SetActive(false)", rate, false);
    // Adverts of the offer start hidden; this pointer is how StoreLinks reaches the button later.
    // The button is a child of the canvas, not of an end panel, so hiding a panel does not hide
    // it.
    gm.links.ratebutton = &rate;
    rate.SetActive(false);
}

// Home controls: leaderboards, achievements, share, rate and the more-games panel.
void HomeButtons(GameObject& home, GameObject& moreGames, LeaderboardManager& boards,
                 sharingSSImage& share, GameManager& gm) {
    // One style shared by the five home controls, with a smaller font. The four in the row are 150
    // wide and 160 apart, which leaves gaps of 10: the first spans -315 to -165, the next starts
    // at -155.
    ui::ButtonStyle icon = ui::ButtonStyle::Secondary();
    icon.fontSize = 30;
    Button& leaderboard = ButtonOf(
        WordsButton(home, "ButtonLeaderboard", "RANK", "순위", {-240, -330}, {150, 110}, icon));
    leaderboard.Bind("ShowLeaderboard()", boards, &LeaderboardManager::ShowLeaderboard);
    // The label is empty because a star stands in its place, so there is no wording to give in two
    // languages.
    GameObject& achievement =
        ui::MakeButton(home, "ButtonAchievement", "", {-80, -330}, {150, 110}, icon);
    ui::Picture(achievement, "ButtonAchievementIcon", {SpriteShape::Star}, {0, 0}, {70, 70},
                Color::White());
    ButtonOf(achievement).Bind("ShowAchievement()", boards, &LeaderboardManager::ShowAchievement);
    ButtonOf(WordsButton(home, "ButtonShare", "SHARE", "공유", {80, -330}, {150, 110}, icon))
        .Bind("ShareSSimage()", share, &sharingSSImage::ShareSSimage);
    ButtonOf(WordsButton(home, "ButtonRate", "RATE", "평가", {240, -330}, {150, 110}, icon))
        .Bind("Rate()", gm.links, &StoreLinks::Rate);
    Button& more = ButtonOf(WordsButton(home, "ButtonMoreGames", "MORE GAMES", "더 많은 게임",
                                        {0, -450}, {460, 100}, icon));
    Show(more, "MoreGamesPanel.SetActive(true)", moreGames, true);
}

GameObject& MoreGamesPanel(GameObject& canvas, SetUI& links) {
    GameObject& panel = Veil(canvas, "MoreGamesPanel");
    GameObject& card =
        ui::Panel(panel, "MoreGamesCard", {0, 0}, {640, 900}, kPanel, {SpriteShape::RoundRect});
    Words(card, "title", "MORE GAMES", "더 많은 게임", {0, 360}, {560, 90}, 60);
    // Names and link numbers count from 1, the title tables from 0. The links stand at y = 340 -
    // 110n, from 230 for n = 1 to -210 for n = 5, whose lower edge is -256. The close button's top
    // is at -300, so a sixth link at -320 would overlap it; adding one needs a new layout as well
    // as new titles.
    for (int n = 1; n <= 5; ++n) {
        const std::string name = (n < 10 ? "ButtonLink0" : "ButtonLink") + std::to_string(n);
        const std::string en(ServiceIds::kOtherGameTitles[n - 1]);
        const std::string kor(ServiceIds::kOtherGameTitlesKo[n - 1]);
        GameObject& link = WordsButton(card, name.c_str(), en.c_str(), kor.c_str(),
                                       {0, 340.0f - 110.0f * n}, {480, 92});
        // The number is bound with the call, so the one method Link serves the five buttons.
        ButtonOf(link).Bind("SetUI.Link(" + std::to_string(n) + ")", links, &SetUI::Link, n);
    }
    Button& close = ButtonOf(WordsButton(card, "ButtonMoreGamesClose", "CLOSE", "닫기", {0, -345},
                                         {300, 90}, ui::ButtonStyle::Secondary()));
    Show(close, "MoreGamesPanel.SetActive(false)", panel, false);
    // Starts hidden; the home screen's MORE GAMES button switches it on and the close button
    // switches it off again.
    panel.SetActive(false);
    return panel;
}

void ExitPanel(GameObject& canvas, androidSet& back) {
    GameObject& panel = Veil(canvas, "AppOver");
    GameObject& card =
        ui::Panel(panel, "AppOverCard", {0, 0}, {600, 460}, kPanel, {SpriteShape::RoundRect});
    Words(card, "AppOverText", "Quit Plinkrow?", "게임을 종료할까요?", {0, 110}, {560, 100}, 56);
    ButtonOf(WordsButton(card, "ButtonAppExit", "QUIT", "종료", {-140, -80}, {240, 110}))
        .Bind("AppExit()", back, &androidSet::AppExit);
    Button& stay = ButtonOf(WordsButton(card, "ButtonAppStay", "STAY", "계속", {140, -80},
                                        {240, 110}, ui::ButtonStyle::Secondary()));
    Show(stay, "AppOver.SetActive(false)", panel, false);
    // androidSet gets the panel through this pointer; nothing in this function opens it. STAY only
    // hides the panel again, while QUIT goes to AppExit.
    back.AppOver = &panel;
    panel.SetActive(false);
}

// A pointing hand at the lower right corner of the control it teaches, clear of the control's
// label, as the control's child, so it shows and hides with it. With no such control the hand
// stands on the home screen.
GameObject* Hand(GameObject& canvas, GameObject& home, const char* name, const char* target) {
    GameObject* control = Named(canvas, target);
    // The place on the home screen, used only when the control is not found.
    Vector2 at{200, -300};
    if (control) {
        Vector2 half{60, 60};
        if (auto* rect = control->GetComponent<RectTransform>()) half = rect->size * 0.5f;
        // Measured from the control's centre, 5 beyond its corner: a control of 150 by 110 has
        // half {75, 55}, so the hand's centre is at {80, -60}. The hand is 90 wide and so still
        // covers 40 of the control's width. A control without a RectTransform counts as 120 by
        // 120.
        at = {half.x + 5, -half.y - 5};
    }
    GameObject& hand = ui::Picture(control ? *control : home, name, {SpriteShape::Hand}, at,
                                   {90, 90}, Color::Bytes(255, 214, 64));
    hand.SetActive(false);
    return &hand;
}

// Needs the controls to exist already, or their hands land on the home screen instead. The hands
// start hidden, and the pointers in `prompts` are what lets them be shown later.
void GuideHands(GameObject& canvas, GameObject& home, GameManager& gm) {
    gm.prompts.guideHand01 = Hand(canvas, home, "guideHand01", "ButtonStage");
    gm.prompts.guideHand02 = Hand(canvas, home, "guideHand02", "ButtonStageMode01");
    gm.prompts.guideHand03 = Hand(canvas, home, "guideHand03", "ButtonStage01");
    gm.prompts.guideHand04 = Hand(canvas, home, "guideHand04", "ButtonEndless");
    gm.prompts.guideHand05 = Hand(canvas, home, "guideHand05", "ButtonEndlessMode01");
    gm.prompts.guideHand06 = Hand(canvas, home, "guideHand06", "tutoPanelbutton");
    gm.prompts.guideHand07 = Hand(canvas, home, "guideHand07", "ButtonItems");
    // The shop hint points at the item control; using it once retires the hint.
    if (Button* items = ButtonNamed(canvas, "ButtonItems")) {
        items->Bind("SetShophand()", gm.prompts, &DailyPrompts::SetShophand);
        // The binding below holds the hand object itself, not the `prompts` field, so it still
        // hides this hand if the field is changed later. Hand never returns null, which makes the
        // dereference valid.
        GameObject* hand = gm.prompts.guideHand07;
        Show(*items, "guideHand07.SetActive(false)", *hand, false);
    }
}

}  // namespace

// Call once the other screens of the canvas are built: the adverts and the hands look their
// controls up by name. The four service objects are created first, because the bindings made below
// refer to their components.
void ServiceScreens(GameObject& canvas, GameManager& gm) {
    Scene& s = canvas.scene();
    auto& boards = s.CreateObject("LeaderboardManager").AddComponent<LeaderboardManager>();
    auto& share = s.CreateObject("sharingSSImage").AddComponent<sharingSSImage>();
    auto& links = s.CreateObject("SetUI").AddComponent<SetUI>();
    auto& back = s.CreateObject("androidSet").AddComponent<androidSet>();

    AdvertBindings(canvas, gm);
    RateOffer(canvas, gm);
    // The panel already recorded in `prompts` is preferred, with a search by name as the fallback.
    // If neither gives one, the home controls and the hands are left out, but the other panels are
    // still built.
    GameObject* home = gm.prompts.startPanel ? gm.prompts.startPanel : Named(canvas, "startPanel");
    // Built before the home controls, since their MORE GAMES button binds to this panel.
    GameObject& moreGames = MoreGamesPanel(canvas, links);
    if (home) {
        HomeButtons(*home, moreGames, boards, share, gm);
        GuideHands(canvas, *home, gm);
    }
    ExitPanel(canvas, back);
}

void SaveNoticeStrip(GameObject& canvas) {
    GameObject& holder = ui::Panel(canvas, "SaveNotice", {0, 0}, {720, 1280}, Color::Clear());
    // The component sits on the holder, which stays switched on, and not on the strip, which is
    // hidden at first. On the strip it would be switched off together with the notice it has to
    // show.
    auto& notice = holder.AddComponent<SaveNotice>();
    // Just above the banner's strip (a notice under the banner would never be read), below the
    // home screen's lowest controls; presses pass through it.
    GameObject& strip = ui::Picture(holder, "SaveNoticeStrip", {SpriteShape::RoundRect}, {0, -547},
                                    {640, 50}, Color::Bytes(150, 20, 60, 235));
    // A plain label, not one with both languages attached: it starts in English, and SaveNotice
    // gets the text below so that it can set the wording itself.
    GameObject& words = ui::Label(strip, "SaveNoticeText", std::string(SaveNotice::kEnglish),
                                  {0, 0}, {620, 44}, 28);
    strip.SetActive(false);
    notice.notice = &strip;
    notice.text = words.GetComponent<Text>();
}
