#pragma once
// The scene's launcher of reward flights and the bank of earned diamonds. MakeBonusDia is the
// one way diamonds are earned: a pooled diamond flies to a wallet counter and banks its amount
// on arrival through AddDia.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class InstanceManager : public engine::Component {
  public:
    /// The registered launcher: the first InstanceManager to wake while none is alive; cleared
    /// when that one is destroyed with its scene.
    static inline InstanceManager* instance = nullptr;

    /// Canvas objects whose local positions are the targets of kinds 1, 3 and 4; set by the
    /// scene.
    engine::GameObject* target01 = nullptr;
    engine::GameObject* target03 = nullptr;
    engine::GameObject* target04 = nullptr;
    /// The object named "Canvas", looked up again by every MakeBonusDia.
    engine::GameObject* canvas = nullptr;

    /// The target of kind 2, wherever the target objects are.
    static constexpr engine::Vector3 kTarget02{-130.0f, 600.0f, 0.0f};

    ~InstanceManager() override;
    /// Registers this launcher if none is alive.
    void Awake() override;

    /// Flies a diamond labelled "+amount" from `from` (a local position on the canvas) to the
    /// target of `kind` (1 target01, 2 kTarget02, 3 target03, 4 target04; any other kind, or a
    /// target object left unset, keeps the diamond's previous start and target) and banks
    /// `amount` on arrival, about moveTime seconds of game time later, or at once when `from`
    /// is not below the target. With no free pooled diamond nothing flies and nothing is banked.
    void MakeBonusDia(engine::Vector3 from, int kind, int amount);
    /// Banks `amount` now through the wallet, counting the shown wallet up on this component.
    void AddDia(int amount);

    /// Before the game quits and its store closes: every reward still in flight is banked as if
    /// it had arrived, then every running wallet count finishes at once, so nothing earned is
    /// lost and the shown wallet is the stored one. The one place every way of quitting goes
    /// through; harmless with no scene or nothing in flight.
    static void BankEverythingBeforeQuit();
};
