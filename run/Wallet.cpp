/*
 * Saves each new total first and lets the shown number follow, at once or through a count.
 */
#include "run/Wallet.h"

#include <string_view>

#include "platform/prefs/SecurePrefs.h"
#include "run/RunState.h"
#include "run/SaveKeys.h"
#include "run/WalletCount.h"

namespace {

constexpr std::string_view kSpendMarkRoutine = "SubingRedRoutine";

void Store(int total) {
    engine::SecurePrefs::SetInt(SaveKeys::kWallet, total);
}

// Hides the spend mark once the shown wallet has come down to the total.
engine::Routine HideWhenCounted(engine::GameObject* spendMark) {
    while (RunState::dia > Wallet::Total()) co_await engine::NextFrame{};
    if (spendMark) spendMark->SetActive(false);
}

}  // namespace

int Wallet::Total() {
    return WalletCount::Total();
}

bool Wallet::Affords(int cost) {
    return Total() >= cost;
}

void Wallet::Bank(engine::Component& owner, int amount) {
    // Stored before the count starts, because Total() includes the count's steps from then on:
    // with 100 in the wallet, banking 20 stores 120, and Total() after StartOn is already 120.
    Store(Total() + amount);
    WalletCount::StartOn(owner, amount, WalletCount::kUp);
}

bool Wallet::Spend(engine::Component& owner, int cost, engine::GameObject* spendMark) {
    if (!Affords(cost)) return false;
    Store(Total() - cost);
    WalletCount::StartOn(owner, cost, WalletCount::kDown, spendMark);
    owner.StopRoutine(kSpendMarkRoutine);
    // Must follow StartOn. Before it, the shown wallet may already equal the total, so the wait
    // would end at once and the count would then show the mark with nothing to hide it.
    owner.StartRoutine(kSpendMarkRoutine, HideWhenCounted(spendMark));
    return true;
}

void Wallet::Load() {
    WalletCount::EndAll();
    RunState::dia = engine::SecurePrefs::GetInt(SaveKeys::kWallet, 0);
}

void Wallet::SetAll(int value) {
    WalletCount::EndAll();
    RunState::dia = value;
    Store(value);
}

void Wallet::AddAtOnce(int amount) {
    // Raised before storing, so Total() contains the amount: 100 shown with 5 still to count, plus
    // 10, stores 115.
    RunState::dia += amount;
    Store(Total());
}
