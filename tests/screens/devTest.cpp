/*
 * Drives the developer panel through its buttons and checks what each press leaves in the wallet,
 * in the stored progress and on the panels that read it. DevPanel switches the dev option on, then
 * opens the panel from home, so its tests begin with the buttons in reach; NoDevPanel leaves the
 * option alone and finds no such controls. Buttons that open stages or modes write to storage, so
 * those tests reload the records and reopen a panel before they look for the effect.
 */
#include "screens/dev.h"

#include "platform/prefs/Prefs.h"
#include "run/InstanceManager.h"
#include "run/SaveKeys.h"
#include "run/WalletCount.h"
#include "screens/DailyBonus.h"
#include "screens/StageManager.h"
#include "screens/endlessManager.h"
#include "tests/screens/PanelFixture.h"

namespace {

// A run started with --dev, its panel opened from home.
class DevPanel : public PanelFixture {
  protected:
    void SetUp() override {
        // Set before the base set-up, because without the option the scene has no ButtonDev to
        // press at the end of this method.
        options().dev = true;
        PanelFixture::SetUp();
        // The daily bonus can be up after set-up, and it has to go before the panel is opened from
        // home.
        if (IsActive("bonusPanel")) {
            ASSERT_TRUE(Press("ButtonDayClose"));
        }
        ASSERT_TRUE(Press("ButtonDev"));
    }
    // The wallet invariant: the stored total is the shown wallet plus the counts still to run.
    void ExpectInvariant(const char* when) {
        // For example, 300 added to an empty wallet with 120 counted so far: 120 shown plus 180
        // pending equals the 300 already stored.
        EXPECT_EQ(Stored("dia"), int(GameManager::dia) + WalletCount::Pending()) << when;
    }
};

class NoDevPanel : public PanelFixture {};

}  // namespace

TEST_F(NoDevPanel, APlayersRunHasNoDeveloperPanel) {
    // The search covers inactive objects, so a panel that existed but was hidden would fail here
    // too.
    EXPECT_EQ(Scene().FindIncludingInactive("devPanel"), nullptr);
    EXPECT_EQ(Scene().FindIncludingInactive("ButtonDev"), nullptr);
}

TEST_F(DevPanel, DevOpensThePanelAndCloseHidesIt) {
    EXPECT_TRUE(IsActive("devPanel"));
    ASSERT_TRUE(Press("ButtonDevClose"));
    EXPECT_FALSE(IsActive("devPanel"));
}

TEST_F(DevPanel, AddingTwiceToThirtyGivesTwoThousandThirty) {
    // The shown and the stored wallet are set together, so nothing is pending and two gifts of
    // 1000 give 2030 in both.
    GameManager::dia = 30;
    engine::SecurePrefs::SetInt("dia", 30);
    ASSERT_TRUE(Press("ButtonDiaAdd"));
    ASSERT_TRUE(Press("ButtonDiaAdd"));
    EXPECT_EQ(int(GameManager::dia), 2030);
    EXPECT_EQ(Stored("dia"), 2030);
}

TEST_F(DevPanel, AddingWhileACountRunsKeepsTheWalletInvariant) {
    InstanceManager::instance->AddDia(300);
    Frames(10);
    // Makes sure the count is still running, since otherwise the gift would not land in the middle
    // of one.
    ASSERT_GT(WalletCount::Pending(), 0);
    ASSERT_TRUE(Press("ButtonDiaAdd"));
    ExpectInvariant("right after the gift");
    // Long enough for the count to run out: 300 from the count and 1000 from the gift make 1300.
    Frames(400);
    EXPECT_EQ(WalletCount::Pending(), 0);
    EXPECT_EQ(int(GameManager::dia), 1300);
    EXPECT_EQ(Stored("dia"), 1300);
}

TEST_F(DevPanel, ResetEmptiesTheWalletAtOnceAndEndsRunningCounts) {
    InstanceManager::instance->AddDia(300);
    Frames(10);
    ASSERT_TRUE(Press("ButtonResetDia"));
    EXPECT_EQ(int(GameManager::dia), 0);
    EXPECT_EQ(Stored("dia"), 0);
    EXPECT_EQ(WalletCount::Pending(), 0);
    // A count that outlived the reset would go on raising the shown wallet during these frames.
    Frames(60);
    EXPECT_EQ(int(GameManager::dia), 0);
    ExpectInvariant("a second later");
}

TEST_F(DevPanel, OpeningEveryStageShowsAfterTheNextLoad) {
    ASSERT_TRUE(Press("ButtonStLock"));
    // The press changes storage alone; the values in memory stay at 1 until LoadRecords reads them
    // again.
    for (int m = 1; m <= 10; ++m) EXPECT_EQ(GameManager::gstage[m], 1) << "not before a load";
    gm().records.LoadRecords();
    Reopen("stagegamemodePanel");
    const auto& locks = On<StageManager>("stagegamemodePanel").lock;
    for (int m = 2; m <= 10; ++m) EXPECT_FALSE(locks[m]->activeSelf()) << "mode " << m;
    gm().stages.SetGameMode(10);
    EXPECT_EQ(int(GameManager::stage), dev::kAllStagesCleared);
}

TEST_F(DevPanel, OpeningEveryEndlessModeLeavesModeTensRecord) {
    // 7 is neither the fresh value 1 nor the 51 the button writes, so a change to this record
    // would show. Mode 10 still unlocks below with its own record left at 7.
    engine::SecurePrefs::SetInt("tf10", 7);
    ASSERT_TRUE(Press("ButtonEndLock"));
    EXPECT_EQ(Stored("tf"), 51);
    EXPECT_EQ(Stored("tf09"), 51);
    EXPECT_EQ(Stored("tf10"), 7);
    gm().records.LoadRecords();
    Reopen("EndlessModePanel");
    const auto& locks = On<endlessManager>("EndlessModePanel").lock;
    for (int m = 2; m <= 10; ++m) EXPECT_FALSE(locks[m]->activeSelf()) << "mode " << m;
}

TEST_F(DevPanel, ResetsBringBackAFreshInstallsProgressAndTheShopHint) {
    engine::Prefs::SetInt("ShopHand", 1);
    ASSERT_TRUE(Press("ButtonStLock"));
    ASSERT_TRUE(Press("ButtonEndLock"));
    ASSERT_TRUE(Press("ButtonResetStageMode"));
    ASSERT_TRUE(Press("ButtonResetEndMode"));
    for (const char* key : {"gstage01", "gstage05", "gstage10", "tf", "tf02", "tf09", "tf10"})
        EXPECT_EQ(Stored(key), 1) << key;
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("ShopHand", -1), 0);
    EXPECT_EQ(Stored("ShopHand"), 0);
}

TEST_F(DevPanel, DailyBonusResetOffersDayOneAgainAtTheNextLaunchThatDay) {
    Relaunch();
    Launch();
    ASSERT_TRUE(IsActive("bonusPanel"));
    ASSERT_TRUE(Press("ButtonDayClaim"));
    Seconds(1.5);
    Relaunch();
    Launch();
    ASSERT_FALSE(IsActive("bonusPanel")) << "claimed today";
    ASSERT_TRUE(Press("ButtonDev"));
    ASSERT_TRUE(Press("ButtonResetDayBonus"));
    // A claim is saved as its day plus one, so today's bare number reads like a claim made
    // yesterday and the bonus is due again. On the 14th, 15 means claimed and 14 means due.
    EXPECT_EQ(Stored("daycheck"), Clock().Now().day);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Stored(SaveKeys::DayButtonKey(k).c_str()), 0);
    Relaunch();
    Launch();
    EXPECT_TRUE(IsActive("bonusPanel"));
    EXPECT_EQ(int(DailyBonus::days), 1);
}

TEST_F(DevPanel, ItemTutorialResetClearsItsFlag) {
    engine::SecurePrefs::SetInt("slo", 1);
    ASSERT_TRUE(Press("ButtonResetItemDes"));
    EXPECT_EQ(Stored("slo"), 0);
}
