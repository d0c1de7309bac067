/*
 * Drives the game scene as a state machine that Update steps once a frame. An asked state clears
 * the field, sets the run up and moves to a count-down, whose end opens play; a fail goes through
 * the continue check to an offer or a game over. The end states show their results in one frame
 * and fall back to kHome, where Update does nothing. Set-up keeps one order: hide the lines, reset
 * the box, ResetRun, and only then place lines.
 */
#include "run/GameManager.h"

#include "pieces/box16.h"
#include "pieces/box2.h"
#include "pieces/box4.h"
#include "pieces/box9.h"
#include "pieces/boxMove.h"
#include "pieces/lineMove.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/Services.h"
#include "run/ObjectPooler.h"
#include "run/SEmanager.h"
#include "run/Visibility.h"

using namespace StateCode;

namespace {

// The lines StopLineAll and GoLineAll reach; those tagged bline and lineC are passed by and appear
// only in the clearing list below.
constexpr std::string_view kLineTags[] = {"line2", "line4", "line9", "line16"};
constexpr std::string_view kAllLineTags[] = {"line2", "line4", "line9", "line16", "bline", "lineC"};

}  // namespace

void GameManager::Awake() {
    CheckLanguage();
}

void GameManager::CheckLanguage() {
    ko = services::Services::Language().LanguageCode() == "ko" ? 1 : 0;
}

void GameManager::Start() {
    adverts.InitializeService();
    diaBoost.ResetBoost();
    tesselL = tesselimageL01;
    prompts.dayCheck();
    HideAllLines();
    ResetBoxes();
    ResetRun();
    for (int i = 0; i < 3; ++i) endless.SpawnEndlessLine();
    SEmanager::Play(&SEmanager::PlayPanelSE);
    adverts.RequestFirstAdverts();
    diaBoost.ShowBoost(diaBoost.boostX);
    items.SetItemStars(false, false, false);
    state = kHome;
}

void GameManager::Update() {
    switch (state) {
        case kEndlessAsked:
            HideAllLines();
            ResetBoxes();
            ResetRun();
            for (int i = 0; i < 3; ++i) endless.SpawnEndlessLine();
            state = kEndlessCountdown;
            break;
        case kEndlessCountdown:
            SetShown(endlessScore, true);
            SetShown(countText, true);
            CountDown(1);
            break;
        // No next state is set here: CheckConti has to move the run on, otherwise the fail sound
        // and the line stop would repeat every frame.
        case kEndlessFail:
        case kStageFail:
            SEmanager::Play(&SEmanager::PlayboxDeadSE);
            StopLineAll();
            continues.CheckConti();
            items.CloseItemsAtRunEnd();
            break;
        case kEndlessContinueOffer:
            CountDown(2);
            break;
        case kEndlessGameOver:
            diaBoost.ShowBoost(diaBoost.boostX);
            records.CheckNewRecord();
            records.CheckAchievements();
            links.CheckRateOfferEndless();
            SetShown(goverButton, true);
            SetShown(goverBonusButton, true);
            SetShown(goverAdsButton, false);
            items.CloseItemsAtRunEnd();
            state = kHome;
            break;
        case kStageAsked:
            stclear = 0;
            SetShown(stageUI, false);
            HideAllLines();
            ResetBoxes();
            ResetRun();
            stages.BuildStageLevel();
            state = kStageCountdown;
            break;
        case kStageCountdown:
            SetShown(stageUI, true);
            SetShown(countText, true);
            CountDown(3);
            break;
        case kStagePlay:
            CheckStageClear();
            break;
        case kStageCleared:
            diaBoost.ShowBoost(diaBoost.boostX);
            records.CheckClearBonus();
            SetShown(stClearPanel, true);
            SetShown(stClearAdsButton, false);
            links.CheckRateOfferStage();
            SEmanager::Play(&SEmanager::PlayPanelSE);
            records.SaveStageProgress();
            records.ReportStageTotal();
            items.CloseItemsAtRunEnd();
            state = kHome;
            break;
        case kStageGameOver:
            diaBoost.ShowBoost(diaBoost.boostX);
            SEmanager::Play(&SEmanager::PlayboxDeadSE);
            SetShown(stGameOverPanel, true);
            SetShown(stGoverAdsButton, true);
            stclear = 0;
            items.CloseItemsAtRunEnd();
            state = kHome;
            break;
        case kStageContinueOffer:
            CountDown(4);
            break;
        default:
            break;
    }
}

void GameManager::SetState(int code) {
    state = code;
}

// Common set-up for the home scene, an endless run and a stage. It leaves state to the caller,
// which places its lines afterwards because ResetLines puts their starting height back.
void GameManager::ResetRun() {
    HideBgMoves();
    records.SetModeRecord();
    records.LoadRecords();
    // CountDown reads 1 as a fresh run; a continue raises it, so the decorations are not spawned a
    // second time.
    conti = 1;
    contidia = Continues::kPrice;
    floor = 1;
    endless.ResetLines();
    linebox = 1;
    prompts.CheckGuide();
    count = kCountdownSec;
    online = 1;
    if (mainCam) mainCam->transform().SetPosition(kCameraStart);
    if (boxMove) {
        // The leading :: is needed to name the type, because inside this class the bare name means
        // the scene pointer.
        if (auto* controller = boxMove->GetComponent<::boxMove>()) controller->BoxSetActive(1);
        boxMove->transform().SetLocalRotationZ(0);
    }
    endless.PickBoxColor();
    endless.lastColorIndex = endless.colorIndex;
    ResetBoxOne();
    // Set after ResetLines so that the first group starts from these values: pattern 1 with 2
    // cells still to fill.
    endless.linePattern = 1;
    endless.groupCellsLeft = 2;
    SetShown(endlessScore, false);
}

void GameManager::HideAllLines() {
    for (std::string_view tag : kAllLineTags) HideLines(tag);
}

void GameManager::HideLines(std::string_view tag) {
    scene().ForEachWithTag(tag, [](engine::GameObject& o) { o.SetActive(false); });
}

void GameManager::HideBgMoves() {
    HideLines("bgmove");
}

void GameManager::ResetBoxes() {
    HideBgMoves();
    if (boxMove) boxMove->transform().SetPosition(kBoxStart);
    EmptyFaces();
}

void GameManager::EmptyFaces() {
    if (box2)
        if (auto* face = box2->GetComponent<::box2>()) face->SetWhite();
    if (box4)
        if (auto* face = box4->GetComponent<::box4>()) face->SetWhite();
    if (box9)
        if (auto* face = box9->GetComponent<::box9>()) face->SetWhite();
    if (box16)
        if (auto* face = box16->GetComponent<::box16>()) face->SetWhite();
}

void GameManager::ResetBoxOne() {
    if (box4)
        if (auto* face = box4->GetComponent<::box4>()) face->one = 0;
    if (box9)
        if (auto* face = box9->GetComponent<::box9>()) face->one = 0;
    if (box16)
        if (auto* face = box16->GetComponent<::box16>()) face->one = 0;
}

// Without the guard a number such as 3 would match none of the tests and hide all four faces.
// ShowBox(9) shows box9 and hides the other three.
void GameManager::ShowBox(int slots) {
    if (slots != 2 && slots != 4 && slots != 9 && slots != 16) return;
    SetShown(box2, slots == 2);
    SetShown(box4, slots == 4);
    SetShown(box9, slots == 9);
    SetShown(box16, slots == 16);
}

// Phases 1 and 3 open endless and stage play; 2 and 4 are the matching continue offers, which end
// in game over when time runs out. It is called every frame, and its time comes from the scaled
// game clock, so a scale of 0 holds the count still.
void GameManager::CountDown(int phase) {
    count -= engine::Time::deltaTime();
    if (count > 0) return;
    SetShown(subRed, false);
    if (phase == 1 || phase == 3) {
        SetShown(countText, false);
        // Leaves 10 rather than 0: CountDown is not called during play, so a continue offer after
        // a fail starts from these ten seconds, while ResetRun gives a new run three.
        count = kCountdownDone;
        if (conti == 1) SpawnBgMoves();
        items.SetItemPanel(1);
        items.SlowItem(3);
        if (phase == 1) {
            items.ShowItemsEndless();
            state = kEndlessPlay;
        } else {
            items.ShowItemsStage();
            state = kStagePlay;
        }
    } else if (phase == 2 || phase == 4) {
        SetShown(continues.contiPanel, false);
        count = kCountdownDone;
        state = phase == 2 ? kEndlessGameOver : kStageGameOver;
    }
}

void GameManager::CheckStageClear() {
    if (stclear == stages.stageGroups) {
        state = kStageCleared;
        stclear = 0;
    }
}

// With tf12 at 10 the tutorial opens and state stays as it is; with another value both objects are
// hidden and the stage is asked for at once.
void GameManager::CheckTuto() {
    const bool newPlayer = tf12 == 10;
    SetShown(tutoPanel, newPlayer);
    SetShown(tutoPanelbutton, newPlayer);
    if (!newPlayer) state = kStageAsked;
}

void GameManager::NextStage() {
    // Stage 30 is the last: from 29 the player moves on to 30, from 30 the mode panel opens and
    // stage stays.
    if (stage >= 30) {
        SetShown(stClearPanel, false);
        SetShown(stageUI, false);
        SEmanager::Play(&SEmanager::PlayPanelSE);
        SetShown(stagegamemodePanel, true);
        return;
    }
    stage += 1;
    stages.SetLevel();
    state = kStageAsked;
}

void GameManager::GoHome() {
    HideAllLines();
    ResetBoxes();
    ResetRun();
    for (int i = 0; i < 3; ++i) endless.SpawnEndlessLine();
    state = kHome;
}

void GameManager::BoxMoveUp() {
    if (!InPlay(state)) return;
    UpForce();
    items.EndItemNoticesOnTouch();
}

// online is the permission to jump: it must be 1 here and is 0 afterwards, so a second touch does
// nothing until it is set to 1 again.
void GameManager::UpForce() {
    if (online != 1) return;
    if (boxMove)
        if (auto* body = boxMove->GetComponent<engine::Rigidbody2D>()) {
            // Every jump starts from rest: a touch in the frame the box lands, still falling,
            // would otherwise be a short hop back onto the same line.
            body->SetVelocity({body->velocity().x, 0.0f});
            body->AddForce(kJumpForce);
        }
    SetShown(boxTail, true);
    SEmanager::Play(&SEmanager::PlayjumpSE);
    // Each endless jump asks for one more line beyond the three laid at set-up; a stage has its
    // lines from BuildStageLevel.
    if (state == kEndlessPlay) endless.SpawnEndlessLine();
    online = 0;
}

void GameManager::StopLineAll() {
    for (std::string_view tag : kLineTags) StopLines(tag);
}

void GameManager::StopLines(std::string_view tag) {
    scene().ForEachWithTag(tag, [](engine::GameObject& o) {
        if (auto* line = o.GetComponent<lineMove>()) line->StopLineA();
    });
}

void GameManager::GoLineAll() {
    for (std::string_view tag : kLineTags) GoLines(tag);
}

void GameManager::GoLines(std::string_view tag) {
    scene().ForEachWithTag(tag, [](engine::GameObject& o) {
        auto* line = o.GetComponent<lineMove>();
        // Only lines with passline at 1 start again; the rest stay stopped.
        if (line && line->passline == 1) line->GoLine();
    });
}

// The decorations are all spawned at one point, at the height in contiY; ResetBoxes and ResetRun
// hide them again.
void GameManager::SpawnBgMoves() {
    // A decoration the pool cannot give is left out.
    for (int i = 0; i < kBgMoves; ++i) ObjectPooler::Spawn("bgmove", {0, continues.contiY, 0});
}

// CountDown hides the mark again when its time runs out.
void GameManager::RefuseShortWallet() {
    SetShown(subRed, true);
    SEmanager::Play(&SEmanager::PlayboxDeadSE);
}

void GameManager::ReStartApp() {
    adverts.bannerView.reset();
    engine::SceneManager::LoadScene("start");
}
