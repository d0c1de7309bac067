#pragma once
// The wallet count: while it runs, the shown wallet `dia` moves one diamond per step toward the
// stored total. Only the wallet (Wallet) starts counts: it stores Total() plus or minus the
// amount under "dia" and then starts a count here, so at every moment
//     stored "dia" == RunState::dia + Pending()
// (the wallet invariant). An operation that sets the wallet to a loaded or fixed value calls
// EndAll() first.
//
// Each running count keeps its remaining steps in a record that lives in the routine's own
// frame and is linked into one process-wide list. A count that ends, is stopped by name, is
// switched off with its object or is destroyed with its scene takes its record with it, so
// Pending() never includes steps that will not happen, and the list never points at an owner
// that is gone.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class WalletCount {
  public:
    /// The name every count runs under on its owner.
    static constexpr std::string_view kRoutineName = "CountDiaRoutine";
    /// Directions of a count.
    static constexpr int kUp = 1;
    static constexpr int kDown = 2;

    /// Steps that running counts still have to add, minus those they still have to take away.
    [[nodiscard]] static int Pending();
    /// The wallet once every running count has finished: RunState::dia + Pending(). Test and
    /// store every banking and spending against this, never against the lagging `dia`.
    [[nodiscard]] static int Total();
    /// Counts running now (any direction).
    [[nodiscard]] static int Running();
    /// Ends every running count at once, where it stands: `dia` keeps the value it has reached
    /// and Pending() is 0 afterwards. Call it before setting the wallet to a loaded or fixed
    /// value. Safe from inside a routine, also from inside a count.
    static void EndAll();
    /// Finishes every running count at once: `dia` takes the value it was counting toward (the
    /// total) and Pending() is 0 afterwards. For quitting, when no frame is left to count in.
    static void FinishAll();

  private:
    // Counts are started by the wallet alone, after it has stored the new total; the tests of
    // the count itself reach them through their access class.
    friend class Wallet;
    friend struct WalletCountTestAccess;

    /// Starts a count of `amount` steps on `owner` under kRoutineName; the first step runs now.
    /// direction 1 adds one diamond a step, 2 takes one away (and shows `spendMark`, if given),
    /// any other direction only steps. A count of 100 or more steps once per frame whatever the
    /// game clock; a smaller one waits 0.001 s of game time between steps, so it stands still at
    /// time scale 0. Nothing happens when the owner's object is inactive (the engine refuses to
    /// start the routine) — keep wallet owners on active objects. Does not touch the store.
    static void StartOn(engine::Component& owner, int amount, int direction,
                        engine::GameObject* spendMark = nullptr);

    /// The count's body, for an owner that starts it itself. It must be started on `owner`
    /// under kRoutineName (as StartOn does), or EndAll cannot stop it.
    static engine::Routine CountDiaRoutine(engine::Component& owner, int amount, int direction,
                                           engine::GameObject* spendMark = nullptr);

    class Record;
};
