#include "run/WalletCount.h"

#include <gtest/gtest.h>

#include <functional>

#include "RewardSceneFixture.h"

// The count's own tests start counts directly, as only the wallet does in the game.
struct WalletCountTestAccess {
    static void StartOn(engine::Component& owner, int amount, int direction,
                        engine::GameObject* spendMark = nullptr) {
        WalletCount::StartOn(owner, amount, direction, spendMark);
    }
    static engine::Routine CountDiaRoutine(engine::Component& owner, int amount, int direction,
                                           engine::GameObject* spendMark = nullptr) {
        return WalletCount::CountDiaRoutine(owner, amount, direction, spendMark);
    }
};

namespace {

// A second wallet owner, as the game manager is.
struct Spender : engine::Component {};

// Ends every count as soon as it is shown: lets a test end counts from inside a count's step.
struct EndsCountsWhenShown : engine::Component {
    void OnEnable() override { WalletCount::EndAll(); }
};

class WalletCountTest : public RewardScene {
  protected:
    void SetUp() override {
        RewardScene::SetUp();
        moreObjects = [this](engine::Scene& s) {
            spender = &s.CreateObject("GameManager").AddComponent<Spender>();
            mark = &s.CreateObject("subingRed");
            mark->SetActive(false);
        };
        Load();
    }
    // The wallet invariant: the store equals the shown wallet plus the pending steps.
    void ExpectInvariant() const { EXPECT_EQ(Stored(), RunState::dia + WalletCount::Pending()); }

    Spender* spender = nullptr;
    engine::GameObject* mark = nullptr;
};

}  // namespace

TEST_F(WalletCountTest, InterleavedBankingsKeepTheStoreAtTheTotal) {
    SetWallet(1000);
    manager->AddDia(300);
    ExpectInvariant();
    Step(2);
    ExpectInvariant();
    manager->AddDia(100);
    EXPECT_EQ(Stored(), 1400);
    int shown = RunState::dia;
    for (int frame = 0; WalletCount::Running() > 0; ++frame) {
        ASSERT_LT(frame, 1000);
        Step();
        ExpectInvariant();
        EXPECT_EQ(Stored(), 1400);
        EXPECT_GE(RunState::dia, shown);
        EXPECT_LE(RunState::dia, 1400);
        shown = RunState::dia;
    }
    EXPECT_EQ(RunState::dia, 1400);
}

TEST_F(WalletCountTest, SpendingAgainstTheTotalWhileACountRuns) {
    // Bank 300, then pay 100 while most of the 300 is still pending, as a purchase does.
    SetWallet(0);
    manager->AddDia(300);
    Step(10);
    ASSERT_GE(WalletCount::Total(), 100);
    engine::SecurePrefs::SetInt("dia", WalletCount::Total() - 100);
    WalletCountTestAccess::StartOn(*spender, 100, 2, mark);
    ExpectInvariant();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(Stored(), 200);
    while (WalletCount::Running() > 0) {
        Step();
        ExpectInvariant();
    }
    EXPECT_EQ(RunState::dia, 200);
}

TEST_F(WalletCountTest, StepsEachFrameOrAfterAGameClockWait) {
    struct Case {
        int amount;
        float timeScale;
        int expectedAfterTenFrames;
    };
    // 100 or more: once per frame whatever the clock; fewer: a 0.001 s game-time wait, so one
    // per frame while the clock runs and none while it is stopped.
    const Case cases[] = {{300, 1, 11}, {300, 0, 11}, {100, 0, 11},
                          {50, 1, 11},  {50, 0, 1},   {99, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " at scale " << c.timeScale);
        SetWallet(0);
        engine::Time::timeScale = c.timeScale;
        WalletCountTestAccess::StartOn(*spender, c.amount, 1);
        Step(10);
        EXPECT_EQ(RunState::dia, c.expectedAfterTenFrames);
        WalletCount::EndAll();
        engine::Time::timeScale = 1;
    }
}

TEST_F(WalletCountTest, DirectionDecidesWhatEachStepDoes) {
    struct Case {
        int direction;
        int perStep;
    };
    const Case cases[] = {{1, 1}, {2, -1}, {0, 0}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        SetWallet(500);
        mark->SetActive(false);
        WalletCountTestAccess::StartOn(*spender, 5, c.direction, mark);
        EXPECT_EQ(RunState::dia, 500 + c.perStep);
        EXPECT_EQ(WalletCount::Pending(), 4 * c.perStep);
        EXPECT_EQ(mark->activeSelf(), c.direction == 2);
        Step(4);
        EXPECT_EQ(RunState::dia, 500 + 5 * c.perStep);
        EXPECT_EQ(WalletCount::Pending(), 0);
        EXPECT_EQ(WalletCount::Running(), 1);  // it ends at the wait after its last step
        Step();
        EXPECT_EQ(WalletCount::Running(), 0);
        EXPECT_EQ(RunState::dia, 500 + 5 * c.perStep);
    }
}

TEST_F(WalletCountTest, AnAmountOfZeroOrLessMakesNoStep) {
    for (int amount : {0, -3}) {
        SCOPED_TRACE(amount);
        SetWallet(70);
        WalletCountTestAccess::StartOn(*spender, amount, 1);
        WalletCountTestAccess::StartOn(*spender, amount, 2);
        EXPECT_EQ(WalletCount::Running(), 0);
        EXPECT_EQ(WalletCount::Pending(), 0);
        EXPECT_EQ(RunState::dia, 70);
    }
}

TEST_F(WalletCountTest, EndAllEndsEveryCountWhereItStands) {
    SetWallet(0);
    manager->AddDia(300);
    WalletCountTestAccess::StartOn(*spender, 40, 2, mark);
    Step(149);
    const int reached = RunState::dia;
    EXPECT_EQ(reached, 150 - 40);
    WalletCount::EndAll();
    EXPECT_EQ(WalletCount::Pending(), 0);
    EXPECT_EQ(WalletCount::Running(), 0);
    EXPECT_EQ(manager->RoutineCount(WalletCount::kRoutineName), 0);
    EXPECT_EQ(spender->RoutineCount(WalletCount::kRoutineName), 0);
    Step(200);
    EXPECT_EQ(RunState::dia, reached);
}

TEST_F(WalletCountTest, EndAllFromInsideACountStopsItToo) {
    engine::GameObject& trap = game.activeScene()->CreateObject("trap");
    trap.AddComponent<EndsCountsWhenShown>();
    // Started by name, EndAll stops it; started under another name, it can only be marked
    // ended, and must still take no further step and leave nothing pending.
    for (const char* name : {"CountDiaRoutine", "elsewhere"}) {
        SCOPED_TRACE(name);
        trap.SetActive(false);
        SetWallet(1000);
        manager->AddDia(300);
        // Its first step shows the trap, which ends every count from inside that step.
        spender->StartRoutine(name,
                              WalletCountTestAccess::CountDiaRoutine(*spender, 300, 2, &trap));
        EXPECT_EQ(WalletCount::Pending(), 0);
        const int reached = RunState::dia;
        EXPECT_EQ(reached, 1000);
        Step(50);
        EXPECT_EQ(RunState::dia, reached);
        EXPECT_EQ(WalletCount::Pending(), 0);
        EXPECT_EQ(WalletCount::Running(), 0);
    }
}

TEST_F(WalletCountTest, AStoppedCountTakesItsPendingStepsWithIt) {
    struct Case {
        const char* how;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"stopped by name", [&] { manager->StopRoutine(WalletCount::kRoutineName); }},
        {"all routines stopped", [&] { manager->StopAllRoutines(); }},
        {"object switched off", [&] { manager->gameObject().SetActive(false); }},
        {"scene reloaded", [&] { Load(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SetWallet(0);
        manager->AddDia(300);
        Step(20);
        ASSERT_EQ(WalletCount::Pending(), 279);
        c.stop();
        EXPECT_EQ(WalletCount::Pending(), 0);
        EXPECT_EQ(WalletCount::Running(), 0);
        EXPECT_EQ(RunState::dia, 21);
        if (!manager->gameObject().activeSelf()) manager->gameObject().SetActive(true);
    }
}
