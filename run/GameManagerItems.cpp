// GameManager: the diamond wallet's own operations (banking, paying a continue, the spend
// count) and the three play items bought with diamonds during a run: the item panel, which
// stops the game clock while it is open, the purchase rules, each item's effect and timer, the
// item marks shown when a run starts, the item tutorial's trigger and the item descriptions.
//
// Every price is tested and paid through the wallet (Wallet), against its total.

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "run/GameClock.h"
#include "run/GameManager.h"
#include "run/SEmanager.h"
#include "run/Wallet.h"

using namespace StateCode;

namespace {

bool Shown(const engine::GameObject* o) {
    return o && o->activeSelf();
}

void PlayFail() {
    if (SEmanager::instance) SEmanager::instance->PlayboxDeadSE();
}

void PlayButton() {
    if (SEmanager::instance) SEmanager::instance->PlayButtonSE();
}

// Where the general item mark rests while it is hidden, so it comes back there.
constexpr engine::Vector3 kItemStarRest{0, -6, 0};

// Items open up once the player has gone past the first floors or the first stages.
bool ItemsUnlocked() {
    return RunState::tf > 10 || RunState::gstage01 >= 6;
}

}  // namespace

void GameManager::AddDia(int amount) {
    Wallet::Bank(*this, amount);
}

void GameManager::SubDia() {
    if (!Wallet::Affords(contidia)) {
        SetShown(subRed, true);
        PlayFail();
        return;
    }
    SetContiYes();
    conti += 1;
    if (Wallet::Spend(*this, contidia, subingRed)) PlayButton();
}

void GameManager::LineStopItem01() {
    BuyItem(kItem01Cost, 1);
}

void GameManager::LineStopItem02() {
    BuyItem(kItem02Cost, 2);
}

void GameManager::LineStopItem03() {
    BuyItem(kItem03Cost, 3);
}

void GameManager::BuyItem(int cost, int kind) {
    if (!Wallet::Affords(cost)) {
        SetShown(subRed, true);
        PlayFail();
        return;
    }
    // The total was tested above: the spend goes through.
    const auto pay = [this, cost] { return Wallet::Spend(*this, cost, subingRed); };
    switch (kind) {
        case 3:
            PlayButton();
            if (!pay()) return;
            SlowItem(1);
            break;
        case 2:
            if (checkitem02 != 1) {
                PlayFail();
                return;
            }
            PlayButton();
            if (!pay()) return;
            GameClock::Set(GameClock::Reason::kItemBought);
            SetItemPanel(2);
            StopLineAll();
            countItem = kItem02Sec;
            SetShown(TextItem02, true);
            // One timer: a second purchase in the same run restarts it rather than doubling it.
            StopRoutine(kLineStopRoutine);
            StartRoutine(kLineStopRoutine, LineStopRoutine());
            SetShown(ButtonItem02, false);
            break;
        case 1:
            if (checkitem01 != 1) {
                PlayFail();
                return;
            }
            if (Shown(TextItem02)) {
                TextItem02->SetActive(false);
                StopRoutine(kLineStopRoutine);
            }
            PlayButton();
            if (!pay()) return;
            GameClock::Set(GameClock::Reason::kItemBought);
            SetItemPanel(2);
            StopLineAll();
            break;
        default:
            break;
    }
}

engine::Routine GameManager::LineStopRoutine() {
    for (;;) {
        countItem -= engine::Time::deltaTime();
        if (countItem <= 0) {
            GoLineAll();
            SetShown(TextItem02, false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void GameManager::SlowItem(int mode) {
    switch (mode) {
        case 1:
            GameClock::Set(GameClock::Reason::kSlowMotionStarted);
            SetItemPanel(2);
            allspeed = 0.5f;
            countItem2 = kItem03Sec;
            SetShown(TextItem03, true);
            StopRoutine(kSlowRoutine);
            StartRoutine(kSlowRoutine, SlowRoutine());
            SetShown(ButtonItem03, false);
            break;
        case 2:
            if (allspeed < 1.0f) {
                allspeed = 1.0f;
                SetShown(TextItem03, false);
                SetItemPanel(4);
                StopRoutine(kSlowRoutine);
            }
            break;
        case 3:
            if (allspeed < 1.0f) {
                StopRoutine(kSlowRoutine);
                StartRoutine(kSlowRoutine, SlowRoutine());
            }
            break;
        default:
            break;
    }
}

engine::Routine GameManager::SlowRoutine() {
    for (;;) {
        countItem2 -= engine::Time::deltaTime();
        if (countItem2 <= 0) {
            SlowItem(2);  // stops this routine by name: it ends at the return below
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void GameManager::UseItems() {
    if (state != kEndlessPlay && state != kStagePlay) return;
    if (SEmanager::instance) SEmanager::instance->PlayItemsOnSE();
    SetItemPanel(3);
    GameClock::Set(GameClock::Reason::kItemPanelOpened);
}

void GameManager::PanelItemsOff() {
    GameClock::Set(GameClock::Reason::kItemPanelClosed);
    SetItemPanel(2);
}

void GameManager::SetItemPanel(int mode) {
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

void GameManager::SetItemStars(bool item1, bool item2, bool item3) {
    if (!item1 && ImageItemStar) ImageItemStar->transform().SetLocalPosition(kItemStarRest);
    SetShown(ImageItemStar, item1);
    SetShown(endItemStar, item2);
    SetShown(stageItemStar, item3);
}

void GameManager::ShowItemsEndless() {
    if (!ItemsUnlocked()) {
        SetItemStars(false, false, false);
        return;
    }
    SetItemStars(true, true, false);
    CheckItemDesTuto();
}

void GameManager::ShowItemsStage() {
    if (!ItemsUnlocked()) {
        SetItemStars(false, false, false);
        return;
    }
    SetItemStars(true, false, true);
    CheckItemDesTuto();
}

void GameManager::CheckItemDesTuto() {
    if (itemTutoDone != 1) {
        SetShown(PanelItemDesTuto, true);
        SetShown(touchButton, false);
    } else {
        SetShown(PanelItemDesTuto, false);
    }
}

void GameManager::ButtonItemDes(int k) {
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

void GameManager::SetItemDes(bool text1, bool button1, bool text2, bool button2, bool text3,
                             bool button3) {
    SetShown(TextItemDes01, text1);
    SetShown(ButtonItemDes01, button1);
    SetShown(TextItemDes02, text2);
    SetShown(ButtonItemDes02, button2);
    SetShown(TextItemDes03, text3);
    SetShown(ButtonItemDes03, button3);
}
