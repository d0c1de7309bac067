#pragma once
// The diamond wallet: the one way diamonds are banked, spent, loaded or set. Every change stores
// the new total under "dia" and moves the shown wallet `dia` by a wallet count (WalletCount),
// or at once, so that at every moment
//     stored "dia" == RunState::dia + WalletCount::Pending()
// (the wallet invariant). Prices are tested against Total(), never against the shown wallet,
// which lags behind while a count runs.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class Wallet {
  public:
    /// The wallet once every running count has finished.
    [[nodiscard]] static int Total();
    /// Whether the total covers `cost`.
    [[nodiscard]] static bool Affords(int cost);

    /// Banks `amount`: stores the total plus it, then counts the shown wallet up on `owner`.
    static void Bank(engine::Component& owner, int amount);
    /// Pays `cost` when the total covers it: stores the total less it, then counts the shown
    /// wallet down on `owner` with `spendMark` shown until the shown wallet has come down to the
    /// total. Returns false, and changes nothing, when the total is short.
    [[nodiscard]] static bool Spend(engine::Component& owner, int cost,
                                    engine::GameObject* spendMark);

    /// The stored wallet, shown at once: every running count ends first.
    static void Load();
    /// The wallet set to `value`, shown and stored at once: every running count ends first.
    static void SetAll(int value);
    /// `amount` added at once to the shown wallet and to the store; running counts go on.
    static void AddAtOnce(int amount);
};
