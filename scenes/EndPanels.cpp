// What follows a fail or a run: continue offer, game-over controls, stage panels.

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/Clips.h"
#include "scenes/GameScreens.h"
#include "scenes/SceneKit.h"
#include "screens/score1.h"

using namespace engine;
using namespace kit;

namespace {

// Shows the home screen again after a run's end panel (bound after the panel's own calls).
void BackHome(Button& b, GameManager& gm, GameObject& home, GameObject& panel) {
    // The panel goes off, the manager is told, and then the home screen comes up. Callers pass as
    // `panel` whatever holds their own controls; for the endless game over that is the home
    // control itself.
    Show(b, "panel.SetActive(false)", panel, false);
    b.Bind("GoHome()", gm, &GameManager::GoHome);
    Show(b, "startPanel.SetActive(true)", home, true);
}

// The record notices' animations: the record bursts in as a laser line strikes under it, with
// the line-laser sound; the record bonus banner slides in under it, stays a while and goes.
void RecordNotices(GameObject& record, GameObject& topBonus) {
    // The line is a child of the record text, so the clip on the record can reach it by its name,
    // and it scales and hides together with the text.
    GameObject& line = ui::Picture(record, "newRecordLaser", {SpriteShape::Bar}, {0, -48}, {560, 8},
                                   Color::Bytes(255, 125, 125));
    // The clip's event calls a score1 method, so the animated object carries that component.
    record.AddComponent<score1>();
    auto strike = std::make_shared<AnimationClip>(0.6f);
    // The empty path means the record text itself: it grows from 0.2 to full size in 0.35 s, and
    // BackOut carries it a little past full size before it settles.
    strike->Scale("", AnimationCurve::Eased(Easing::BackOut, 0, 0.2f, 0.35f, 1));
    // Only the width grows, from 0 to 1 between 0.15 s and 0.4 s; the height stays at 1, so the
    // bar shoots out sideways. The fade that follows starts at 0.4 s, when the line is at full
    // width, and leaves it at 0.35 rather than invisible.
    strike->Scale(line.name(), AnimationCurve::Eased(Easing::EaseOut, 0.15f, 0, 0.4f, 1),
                  AnimationCurve::Constant(1));
    strike->Fade(line.name(), AnimationCurve::Eased(Easing::EaseIn, 0.4f, 1, 0.6f, 0.35f));
    // Set to the moment the line starts to grow; move both together or the sound drifts from the
    // picture.
    strike->Event(0.15f, "LineLaserSE", &score1::LineLaserSE);
    clips::Animate(record, strike);

    // Found by name and used without a null check, so the banner's text must already exist under
    // this exact name when RecordNotices is called.
    GameObject* text = topBonus.FindChild("TopBonusText");
    text->AddComponent<score1>();
    // The clip runs on the text but also drives the panel around it. The tracks named after the
    // panel reach it through BindTarget below, since it is the text's parent and not one of its
    // children; the empty path fades the text in step with it.
    auto banner = std::make_shared<AnimationClip>(4.0f);
    banner->Move(topBonus.name(), AnimationCurve::Constant(0),
                 AnimationCurve::Eased(Easing::EaseOut, 0.3f, -40, 0.6f, 0));
    banner->Fade(topBonus.name(), AnimationCurve::Eased(Easing::EaseOut, 0.3f, 0, 0.6f, 1));
    banner->Fade("", AnimationCurve::Eased(Easing::EaseOut, 0.3f, 0, 0.6f, 1));
    // The event falls on the clip's last moment, 3.4 s after the slide and fade end at 0.6 s. To
    // change how long the banner stays, change this time and the clip length together.
    banner->Event(4.0f, "Destroy", &score1::Destroy);
    clips::Animate(*text, banner).BindTarget(topBonus.name(), topBonus);
}

}  // namespace

void EndPanels(GameObject& canvas, GameManager& gm, GameObject& home, GameObject& stageModes) {
    // Continue offer.
    GameObject& conti =
        ui::Panel(canvas, "contiPanel", {0, 0}, {600, 560}, kPanel, {SpriteShape::RoundRect});
    Words(conti, "title", "CONTINUE?", "이어하기?", {0, 190}, {560, 90}, 64);
    Counter(conti, "TextContiCount", {0, 110}, {300, 50}, 36, Color::Bytes(200, 200, 230));
    // The label is empty because the gem and the price are drawn as children of the button.
    GameObject& pay = ui::MakeButton(conti, "ButtonContiPay", "", {-130, -20}, {220, 110});
    ui::Picture(pay, "gem", {SpriteShape::Gem}, {-50, 0}, {48, 48}, Color::White());
    Counter(pay, "TextContiDia", {30, 0}, {110, 60}, 44);
    ButtonOf(pay).Bind("SubDia()", gm.continues, &Continues::SubDia);
    WordsButton(conti, "ButtonContiAds", "AD", "광고", {130, -20}, {220, 110},
                ui::ButtonStyle::Secondary());
    Button& no = ButtonOf(WordsButton(conti, "ButtonContiNo", "NO THANKS", "괜찮아요", {0, -190},
                                      {360, 96}, ui::ButtonStyle::Secondary()));
    // The manager's call is bound ahead of the switch-off of the panel that holds this control.
    no.Bind("ContiXbutton()", gm.continues, &Continues::ContiXbutton);
    Show(no, "contiPanel.SetActive(false)", conti, false);
    gm.continues.contiPanel = &conti;

    // Endless game over: a card under the run's notices and controls, switched with the home
    // control, which stays up as long as the game-over screen does; the score stays above it.
    GameObject& card = Plate(canvas, "goverCard", {0, -60}, {620, 740});
    GameObject& homeBtn = WordsButton(canvas, "goverButton", "HOME", "홈", {0, -240}, {420, 110});
    // The card is a sibling of the home control, not its child, so it needs this link to go on and
    // off with it.
    homeBtn.AddComponent<Companion>().companion = &card;
    GameObject& bonus = BonusButton(canvas, "goverBonusButton", "BONUS", "보너스", "TextBonusCount",
                                    {0, -110}, {420, 110});
    GameObject& ads = BonusButton(canvas, "goverAdsButton", "AD x2", "광고 x2", "TextDiaAds",
                                  {0, 20}, {420, 110});
    // The record notices and the boost notice ride on the home control, at the card's top; the
    // double mark rides on the bonus it doubles.
    GameObject& record =
        Words(homeBtn, "newRecordText", "NEW RECORD!", "신기록!", {0, 490}, {580, 80}, 64);
    record.GetComponent<Text>()->color = kGold;
    // Offsets here count from the home control at y -240, not from the canvas: the record text at
    // 490 stands at 250, this banner at 160 and the boost notice at 105. The card reaches up to
    // 310 and the advert control to 75, so all three fit between. Moving the home control moves
    // them too.
    GameObject& topBonus =
        ui::Panel(homeBtn, "TopBonusPanel", {0, 400}, {440, 64}, kAccent, {SpriteShape::RoundRect});
    Words(topBonus, "TopBonusText", "RECORD BONUS +10", "신기록 보너스 +10", {0, 0}, {420, 56}, 36);
    GameObject& boostEnd =
        Words(homeBtn, "boostTextEnd", "BOOST x2", "부스트 x2", {0, 345}, {420, 40}, 30);
    boostEnd.GetComponent<Text>()->color = kGold;
    GameObject& x2End =
        ui::Panel(bonus, "boostX2EndBonus", {190, 45}, {80, 48}, kGold, {SpriteShape::RoundRect});
    ui::Label(x2End, "boostX2EndBonusLabel", "x2", {0, 0}, {80, 48}, 34, Color::Bytes(22, 26, 51));
    // Comes after the banner's text is made, because the animation set-up looks it up by name.
    RecordNotices(record, topBonus);
    gm.records.newRecordText = &record;
    gm.records.TopBonusPanel = &topBonus;
    gm.diaBoost.boostTextEnd = &boostEnd;
    gm.diaBoost.boostX2EndBonus = &x2End;

    Button& goHome = ButtonOf(homeBtn);
    // The bonus and advert controls are children of the canvas, so hiding the home control would
    // leave them up; they are switched off one by one. The notices hang on the home control and
    // disappear with it.
    Show(goHome, "goverBonusButton.SetActive(false)", bonus, false);
    Show(goHome, "goverAdsButton.SetActive(false)", ads, false);
    BackHome(goHome, gm, home, homeBtn);
    gm.goverButton = &homeBtn;
    gm.goverBonusButton = &bonus;
    gm.goverAdsButton = &ads;

    // Stage clear.
    GameObject& clear =
        ui::Panel(canvas, "stClearPanel", {0, -60}, {600, 700}, kPanel, {SpriteShape::RoundRect});
    Words(clear, "title", "STAGE CLEAR", "스테이지 클리어", {0, 270}, {560, 90}, 64);
    // Unlike the endless controls, the stage ones are children of their panel, so a single
    // switch-off of the panel clears them all.
    GameObject& clearBonus = BonusButton(clear, "stClearBonusButton", "BONUS", "보너스",
                                         "stClearTextBonusCount", {0, 110}, {420, 100});
    GameObject& clearAds = BonusButton(clear, "stClearAdsButton", "AD x2", "광고 x2",
                                       "stClearTextDiaAds", {0, -5}, {420, 100});
    Button& next =
        ButtonOf(WordsButton(clear, "ButtonNextStage", "NEXT", "다음", {0, -140}, {420, 110}));
    // The panel is hidden before NextStage is bound, so it comes down first and the manager's call
    // has the last word on what is shown.
    Show(next, "stClearPanel.SetActive(false)", clear, false);
    next.Bind("NextStage()", gm, &GameManager::NextStage);
    BackHome(ButtonOf(WordsButton(clear, "ButtonStageHome", "HOME", "홈", {0, -270}, {420, 96},
                                  ui::ButtonStyle::Secondary())),
             gm, home, clear);
    GameObject& boostStage =
        Words(clear, "boostTextStage", "BOOST x2", "부스트 x2", {0, 200}, {420, 50}, 36);
    boostStage.GetComponent<Text>()->color = kGold;
    GameObject& x2Stage = ui::Panel(clearBonus, "boostX2StageBonus", {190, 40}, {80, 48}, kGold,
                                    {SpriteShape::RoundRect});
    ui::Label(x2Stage, "boostX2StageBonusLabel", "x2", {0, 0}, {80, 48}, 34,
              Color::Bytes(22, 26, 51));
    gm.diaBoost.boostTextStage = &boostStage;
    gm.diaBoost.boostX2StageBonus = &x2Stage;
    gm.records.stClearBonusButton = &clearBonus;
    gm.stClearPanel = &clear;
    gm.stClearAdsButton = &clearAds;

    // Stage game over.
    GameObject& over = ui::Panel(canvas, "stGameOverPanel", {0, -60}, {600, 600}, kPanel,
                                 {SpriteShape::RoundRect});
    Words(over, "title", "GAME OVER", "게임 오버", {0, 220}, {560, 90}, 64);
    GameObject& overAds = WordsButton(over, "stGoverAdsButton", "AD BONUS", "광고 보너스", {0, 80},
                                      {420, 100}, ui::ButtonStyle::Secondary());
    Button& retry =
        ButtonOf(WordsButton(over, "ButtonStageRetry", "RETRY", "다시 하기", {0, -60}, {420, 110}));
    Show(retry, "stGameOverPanel.SetActive(false)", over, false);
    // Retry goes through CheckTuto and not straight into a state, so the manager can still decide
    // about the tutorial.
    retry.Bind("CheckTuto()", gm, &GameManager::CheckTuto);
    BackHome(ButtonOf(WordsButton(over, "ButtonStageOverHome", "HOME", "홈", {0, -200}, {420, 96},
                                  ui::ButtonStyle::Secondary())),
             gm, home, over);
    gm.stGameOverPanel = &over;
    gm.stGoverAdsButton = &overAds;

    // The stage tutorial shown to a player who has cleared no stage yet.
    GameObject& tuto =
        ui::Panel(canvas, "tutoPanel", {0, 0}, {720, 1280}, Color::Bytes(22, 26, 51, 250));
    Words(tuto, "tutoText", "Fill every cell of your box.\nOverlaps and black pieces fail.",
          "상자의 모든 칸을 채우세요.\n겹치거나 검은 조각은 실패입니다.", {0, 120}, {580, 300}, 40);
    // A child of the canvas rather than of `tutoPanel`, which is why both are handed to the
    // manager and the press below switches off each of them.
    GameObject& tutoButton =
        WordsButton(canvas, "tutoPanelbutton", "START", "시작", {0, -240}, {420, 110});
    Button& startStage = ButtonOf(tutoButton);
    Show(startStage, "tutoPanel.SetActive(false)", tuto, false);
    Show(startStage, "tutoPanelbutton.SetActive(false)", tutoButton, false);
    // Bind passes the extra argument on to SetState, so the press calls SetState(21) once both
    // tutorial parts are down.
    startStage.Bind("SetState(21)", gm, &GameManager::SetState, 21);
    gm.tutoPanel = &tuto;
    gm.tutoPanelbutton = &tutoButton;

    // Added here to a panel built elsewhere, because it leads to the home screen, which is built
    // after that panel. It only swaps the two panels and makes no GoHome call.
    Button& back = ButtonOf(WordsButton(stageModes, "ButtonBack", "BACK", "뒤로", {0, -505},
                                        {300, 96}, ui::ButtonStyle::Secondary()));
    Show(back, "stagegamemodePanel.SetActive(false)", stageModes, false);
    Show(back, "startPanel.SetActive(true)", home, true);

    // Everything is switched off last, once it is built and wired. Children need no entry, as they
    // are hidden with their parent, but parts that sit directly on the canvas do; a new one has to
    // be added to this list. The home screen is left as it is.
    for (GameObject* o :
         {&conti, &card, &homeBtn, &bonus, &ads, &clear, &over, &tuto, &tutoButton, &stageModes})
        o->SetActive(false);
}
