/*
 * Sells and runs the three play items and shows their panels, marks and tutorial. A purchase
 * passes the wallet test, then the item's own availability test, then pays, and only then changes
 * the game. Items 2 and 3 count down in named routines on the GameManager, over seconds kept in
 * RunState, so other methods can shorten or resume a countdown. SlowItem and SetItemPanel take a
 * mode number that selects one step of that flow.
 */
#include "run/PlayItems.h"

#include "platform/engine/Time.h"
#include "platform/prefs/SecurePrefs.h"
#include "run/GameClock.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "run/Rewards.h"
#include "run/SEmanager.h"
#include "run/SaveKeys.h"
#include "run/Visibility.h"
#include "run/Wallet.h"

namespace {

// Where the general item mark rests while it is hidden, so it comes back there.
constexpr engine::Vector3 kItemStarRest{0, -6, 0};

// Items open up once the player has gone past the first floors or the first stages.
bool ItemsUnlocked() {
    // Either path is enough: floor 11 counts and floor 10 does not, while stage 6 already does.
    return RunState::tf > 10 || RunState::gstage01 >= 6;
}

}  // namespace

void PlayItems::AddDia(int amount) {
    Wallet::Bank(gm, amount);
}

void PlayItems::LineStopItem01() {
    BuyItem(kItem01Cost, 1);
}

void PlayItems::LineStopItem02() {
    BuyItem(kItem02Cost, 2);
}

void PlayItems::LineStopItem03() {
    BuyItem(kItem03Cost, 3);
}

void PlayItems::BuyItem(int cost, int kind) {
    // The price is tested before the kind, so a short wallet gets the refusal even for an item
    // that is not available at the moment.
    if (!Wallet::Affords(cost)) {
        gm.RefuseShortWallet();
        return;
    }
    // The total was tested above: the spend goes through.
    const auto pay = [this, cost] { return Wallet::Spend(gm, cost, subingRed); };
    switch (kind) {
        case 3:
            SEmanager::Play(&SEmanager::PlayButtonSE);
            if (!pay()) return;
            SlowItem(1);
            break;
        case 2:
            // An unavailable item plays the other sound and returns before pay, so nothing is
            // charged.
            if (RunState::checkitem02 != 1) {
                SEmanager::Play(&SEmanager::PlayboxDeadSE);
                return;
            }
            SEmanager::Play(&SEmanager::PlayButtonSE);
            if (!pay()) return;
            GameClock::Set(GameClock::Reason::kItemBought);
            SetItemPanel(2);
            gm.StopLineAll();
            // The seconds must be set before the routine starts, because the timer counts down
            // this very variable and takes no starting value of its own.
            RunState::countItem = kItem02Sec;
            SetShown(TextItem02, true);
            // One timer: a second purchase in the same run restarts it rather than doubling it.
            gm.StopRoutine(kLineStopRoutine);
            gm.StartRoutine(kLineStopRoutine, LineStopRoutine());
            SetShown(ButtonItem02, false);
            break;
        case 1:
            if (RunState::checkitem01 != 1) {
                SEmanager::Play(&SEmanager::PlayboxDeadSE);
                return;
            }
            // Item 1 has no timer. One still running from item 2 must be stopped here, or
            // EndLineStop would set the lines moving again in the middle of item 1.
            if (IsShown(TextItem02)) {
                TextItem02->SetActive(false);
                gm.StopRoutine(kLineStopRoutine);
            }
            SEmanager::Play(&SEmanager::PlayButtonSE);
            if (!pay()) return;
            GameClock::Set(GameClock::Reason::kItemBought);
            SetItemPanel(2);
            gm.StopLineAll();
            break;
        default:
            break;
    }
}

engine::Routine PlayItems::LineStopRoutine() {
    return ItemTimer(RunState::countItem, &PlayItems::EndLineStop);
}

void PlayItems::EndLineStop() {
    gm.GoLineAll();
    SetShown(TextItem02, false);
}

void PlayItems::SlowItem(int mode) {
    switch (mode) {
        case 1:
            GameClock::Set(GameClock::Reason::kSlowMotionStarted);
            SetItemPanel(2);
            RunState::allspeed = 0.5f;
            RunState::countItem2 = kItem03Sec;
            SetShown(TextItem03, true);
            gm.StopRoutine(kSlowRoutine);
            gm.StartRoutine(kSlowRoutine, SlowRoutine());
            SetShown(ButtonItem03, false);
            break;
        // Ends slow motion early or on time. The test on allspeed makes it do nothing when none is
        // running, so CloseItemsAtRunEnd can call it every time.
        case 2:
            if (RunState::allspeed < 1.0f) {
                RunState::allspeed = 1.0f;
                SetShown(TextItem03, false);
                SetItemPanel(4);
                gm.StopRoutine(kSlowRoutine);
            }
            break;
        // Resumes a slow motion whose routine was interrupted. Unlike mode 1 it leaves countItem2
        // alone, so with 4 seconds left it goes on from 4 and not from the full time.
        case 3:
            if (RunState::allspeed < 1.0f) {
                gm.StopRoutine(kSlowRoutine);
                gm.StartRoutine(kSlowRoutine, SlowRoutine());
            }
            break;
        default:
            break;
    }
}

engine::Routine PlayItems::SlowRoutine() {
    return ItemTimer(RunState::countItem2, &PlayItems::EndSlowMotion);
}

void PlayItems::EndSlowMotion() {
    SlowItem(2);
}

// Works on the caller's variable by reference, one frame at a time, so the variable must outlive
// the routine; both callers pass RunState members. With 0.01 s left and a frame of 0.02 s the
// result is -0.01 and done runs in that same frame.
engine::Routine PlayItems::ItemTimer(float& secondsLeft, void (PlayItems::*done)()) {
    for (;;) {
        secondsLeft -= engine::Time::deltaTime();
        if (secondsLeft <= 0) {
            (this->*done)();  // may stop this routine by name: it ends at the return below
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void PlayItems::UseItems() {
    // Outside play the request is dropped before the sound and the clock change, so the panel
    // cannot open over another state.
    if (!StateCode::InPlay(RunState::state)) return;
    SEmanager::Play(&SEmanager::PlayItemsOnSE);
    SetItemPanel(3);
    GameClock::Set(GameClock::Reason::kItemPanelOpened);
}

void PlayItems::PanelItemsOff() {
    GameClock::Set(GameClock::Reason::kItemPanelClosed);
    SetItemPanel(2);
}

// Mode 1 brings back the three buy buttons, which items 2 and 3 hide once bought. Modes 2 and 3
// close and open the panel, and 4 shows all the item marks. Other numbers do nothing.
void PlayItems::SetItemPanel(int mode) {
    switch (mode) {
        case 1:
            SetShown(ButtonItem01, true);
            SetShown(ButtonItem02, true);
            SetShown(ButtonItem03, true);
            break;
        case 2:
            SetShown(PanelItems, false);
            break;
        case 3:
            SetShown(PanelItems, true);
            break;
        case 4:
            SetShown(ImageItemStar, true);
            SetShown(endItemStar, true);
            SetShown(stageItemStar, true);
            break;
        default:
            break;
    }
}

void PlayItems::SetItemStars(bool item1, bool item2, bool item3) {
    if (!item1 && ImageItemStar) ImageItemStar->transform().SetLocalPosition(kItemStarRest);
    SetShown(ImageItemStar, item1);
    SetShown(endItemStar, item2);
    SetShown(stageItemStar, item3);
}

void PlayItems::ShowItemsEndless() {
    ShowItemsUnlocked(true);
}

void PlayItems::ShowItemsStage() {
    ShowItemsUnlocked(false);
}

// Exactly one of endItemStar and stageItemStar is shown once items are unlocked. While they are
// locked all marks are hidden and the tutorial is not considered.
void PlayItems::ShowItemsUnlocked(bool endless) {
    if (!ItemsUnlocked()) {
        SetItemStars(false, false, false);
        return;
    }
    SetItemStars(true, endless, !endless);
    CheckItemDesTuto();
}

void PlayItems::CloseItemsAtRunEnd() {
    SetItemPanel(2);
    SlowItem(2);
    // Must follow SlowItem(2), which shows all the marks again when it ends a running slow motion.
    SetItemStars(false, false, false);
}

void PlayItems::EndItemNoticesOnTouch() {
    if (IsShown(TextItem02)) {
        TextItem02->SetActive(false);
        // The timer is not stopped but run out: its next step goes below 0 and calls EndLineStop,
        // which sets the lines moving again. Stopping the routine would leave them standing.
        RunState::countItem = 0;
    }
    SetShown(TextItem01, false);
}

void PlayItems::CheckItemDesTuto() {
    if (itemTutoDone != 1) {
        SetShown(PanelItemDesTuto, true);
        // The touch button stays hidden until FinishBonus shows it again, so the tutorial has to
        // be closed before play can be started with it.
        SetShown(touchButton, false);
    } else {
        SetShown(PanelItemDesTuto, false);
    }
}

void PlayItems::FinishBonus() {
    if (InstanceManager::instance)
        InstanceManager::instance->MakeBonusDia({0, 0, 0}, 4, Rewards::kItemTutorial);
    SetShown(touchButton, true);
    SetShown(PanelItemDesTuto, false);
    // The field keeps the tutorial closed for this session, and the stored value does so after
    // LoadTutorialDone on a later launch.
    itemTutoDone = 1;
    engine::SecurePrefs::SetInt(SaveKeys::kItemTutorial, 1);
}

void PlayItems::LoadTutorialDone() {
    itemTutoDone = engine::SecurePrefs::GetInt(SaveKeys::kItemTutorial, 0);
}

// Each description takes the place of its own button: k = 2 shows text 2 with buttons 1 and 3. k =
// 4 shows no text and all three buttons, which closes whichever description was open.
void PlayItems::ButtonItemDes(int k) {
    switch (k) {
        case 1:
            SetItemDes(true, false, false, true, false, true);
            break;
        case 2:
            SetItemDes(false, true, true, false, false, true);
            break;
        case 3:
            SetItemDes(false, true, false, true, true, false);
            break;
        case 4:
            SetItemDes(false, true, false, true, false, true);
            break;
        default:
            break;
    }
}

void PlayItems::SetItemDes(bool text1, bool button1, bool text2, bool button2, bool text3,
                           bool button3) {
    SetShown(TextItemDes01, text1);
    SetShown(ButtonItemDes01, button1);
    SetShown(TextItemDes02, text2);
    SetShown(ButtonItemDes02, button2);
    SetShown(TextItemDes03, text3);
    SetShown(ButtonItemDes03, button3);
}
