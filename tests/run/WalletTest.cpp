/*
 * Checks the wallet operations against two figures that may differ for a while: the stored total,
 * which changes at once, and the shown wallet, which counts towards it frame by frame. Banking and
 * spending start counts on an owner component, while loading, setting and adding at once act on
 * the shown figure directly. Most steps are followed by the invariant linking the two.
 */
#include "run/Wallet.h"

#include <gtest/gtest.h>

#include "RewardSceneFixture.h"
#include "run/WalletCount.h"

namespace {

// A wallet owner of its own, as the game manager is.
struct Owner : engine::Component {};

class WalletTest : public RewardScene {
  protected:
    void SetUp() override {
        RewardScene::SetUp();
        // The hook is set before Load() so that owner and mark are filled in when the scene is
        // built; the tests dereference both.
        moreObjects = [this](engine::Scene& s) {
            owner = &s.CreateObject("owner").AddComponent<Owner>();
            mark = &s.CreateObject("subingRed");
            mark->SetActive(false);
        };
        Load();
    }
    // The wallet invariant: the store equals the shown wallet plus the pending steps.
    void ExpectInvariant() const { EXPECT_EQ(Stored(), RunState::dia + WalletCount::Pending()); }
    void FinishCounts() {
        // Checking after each frame catches a store and a shown wallet that drift apart midway yet
        // agree at the end. The limit turns a count that does not finish into a failure.
        for (int frame = 0; WalletCount::Running() > 0; ++frame) {
            ASSERT_LT(frame, 2000);
            Step();
            ExpectInvariant();
        }
    }

    Owner* owner = nullptr;
    engine::GameObject* mark = nullptr;
};

}  // namespace

TEST_F(WalletTest, ASpendBeyondTheTotalChangesNothing) {
    SetWallet(40);
    EXPECT_FALSE(Wallet::Affords(50));
    EXPECT_FALSE(Wallet::Spend(*owner, 50, mark));
    EXPECT_EQ(Stored(), 40);
    EXPECT_EQ(RunState::dia, 40);
    EXPECT_EQ(WalletCount::Running(), 0);
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(WalletTest, ASpendCountsOnDiamondsStillBeingBankedAndClearsItsMarkWhenDone) {
    SetWallet(100);
    Wallet::Bank(*owner, 300);
    Step(5);
    ASSERT_LT(RunState::dia, 400);  // most of the banking is still to come
    // Affordability goes by the total of 100 + 300 = 400, not by the smaller shown figure, so 350
    // can be paid and 50 stays stored.
    ASSERT_TRUE(Wallet::Affords(350));
    ASSERT_TRUE(Wallet::Spend(*owner, 350, mark));
    EXPECT_EQ(Stored(), 50);
    ExpectInvariant();
    EXPECT_TRUE(mark->activeSelf());
    FinishCounts();
    Step(2);  // the mark goes in the frame after the shown wallet has come down
    EXPECT_EQ(RunState::dia, 50);
    EXPECT_EQ(Wallet::Total(), 50);
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(WalletTest, LoadingOrSettingEndsTheCountsAndShowsTheStoreAtOnce) {
    SetWallet(0);
    Wallet::Bank(*owner, 300);
    Step(3);
    Wallet::SetAll(7);
    EXPECT_EQ(RunState::dia, 7);
    EXPECT_EQ(Stored(), 7);
    EXPECT_EQ(WalletCount::Running(), 0);

    Wallet::Bank(*owner, 300);
    Step(3);
    // Writing behind the wallet's back leaves the shown figure and the running count stale; Load()
    // must drop both and take the 99.
    engine::SecurePrefs::SetInt("dia", 99);
    Wallet::Load();
    EXPECT_EQ(RunState::dia, 99);
    EXPECT_EQ(WalletCount::Pending(), 0);
    Step(10);
    EXPECT_EQ(RunState::dia, 99);
}

TEST_F(WalletTest, AnAdditionAtOnceKeepsTheInvariantWhileACountRuns) {
    SetWallet(10);
    Wallet::Bank(*owner, 200);
    Step(3);
    Wallet::AddAtOnce(1000);
    // 10 + 200 + 1000: the store already holds the whole banking, although part of it is still
    // pending on the shown side.
    EXPECT_EQ(Stored(), 1210);
    ExpectInvariant();
    FinishCounts();
    EXPECT_EQ(RunState::dia, 1210);
}
