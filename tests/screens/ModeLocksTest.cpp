// The locks of the two mode selection screens (StageManager, endlessManager) and what a press on
// a locked or an open mode does.

#include "screens/ModeLocks.h"

#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

#include "screens/StageManager.h"
#include "screens/endlessManager.h"
#include "tests/screens/PanelFixture.h"

namespace {

// Starts each test on the home screen and reaches the lock objects of both mode screens, whether
// those screens are switched on or off.
class ModeSelection : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Past the daily bonus to the home screen.
        if (IsActive("bonusPanel")) {
            ASSERT_TRUE(Press("ButtonDayClose"));
        }
    }
    // Returns the screen's own locks by reference, so a look after Reopen sees the new state.
    ModeLocks::Locks& StageLocks() { return On<StageManager>("stagegamemodePanel").lock; }
    ModeLocks::Locks& EndlessLocks() { return On<endlessManager>("EndlessModePanel").lock; }
    static int Shown(const ModeLocks::Locks& locks) {
        int n = 0;
        // Adds one for each lock that exists and is switched on. Mode 1 is left out because it has
        // no lock, so the count runs from 0 to 9.
        for (int m = 2; m <= 10; ++m) n += locks[m] && locks[m]->activeSelf();
        return n;
    }
};

// One screen's rule: the progress row it reads and the first value that opens the next mode.
struct LockRule {
    const char* panel;
    bool stage;  // reads gstage (else the endless records)
    // Highest progress in one mode that still keeps the next mode locked; firstOpen is one more in
    // both rules.
    int lastLocked;
    int firstOpen;
};

// Runs each TEST_P below once per screen, with the rule deciding which locks and which progress
// row the test works on.
class ModeLockRules : public ModeSelection, public ::testing::WithParamInterface<LockRule> {
  protected:
    ModeLocks::Locks& Locks() { return GetParam().stage ? StageLocks() : EndlessLocks(); }
    // A reference to GameManager's static row: writing through it changes what the screen reads
    // the next time it is shown.
    ModeLocks::Progress& Progress() {
        return GetParam().stage ? GameManager::gstage : GameManager::tfs;
    }
};

}  // namespace

TEST_P(ModeLockRules, FreshPlayerSeesEveryModeButTheFirstLocked) {
    Reopen(GetParam().panel);
    EXPECT_EQ(Shown(Locks()), 9);
    EXPECT_EQ(Locks()[1], nullptr) << "mode 1 has no lock";
}

TEST_P(ModeLockRules, EachModeOpensAtItsBoundOfThePreviousMode) {
    const LockRule rule = GetParam();
    for (int n = 2; n <= 10; ++n) {
        // Puts every row back to 1 so that only row n - 1 can open a mode. Without this, the value
        // left by the previous pass would keep mode n - 1 open too, and from n = 3 on fewer than 8
        // locks would show.
        for (int m = 1; m <= 10; ++m) Progress()[m] = 1;
        // The lock of mode n depends on the mode before it. On the stage screen with n = 5, row 4
        // at 30 keeps mode 5 locked and 31 opens it, leaving 8 of the 9 locks.
        Progress()[n - 1] = rule.lastLocked;
        Reopen(rule.panel);
        EXPECT_TRUE(Locks()[n]->activeSelf()) << "mode " << n << " at " << rule.lastLocked;
        Progress()[n - 1] = rule.firstOpen;
        Reopen(rule.panel);
        EXPECT_FALSE(Locks()[n]->activeSelf()) << "mode " << n << " at " << rule.firstOpen;
        EXPECT_EQ(Shown(Locks()), 8) << "only mode " << n << " opens";
    }
}

TEST_P(ModeLockRules, TheLastModesProgressOpensNothing) {
    for (int m = 1; m <= 10; ++m) Progress()[m] = 1;
    // 99 is beyond both bounds, but no mode follows the tenth, so all nine locks stay.
    Progress()[10] = 99;
    Reopen(GetParam().panel);
    EXPECT_EQ(Shown(Locks()), 9);
}

TEST_P(ModeLockRules, LocksFollowProgressOnlyWhenTheScreenIsShownAgain) {
    Reopen(GetParam().panel);
    // Progress changes while the screen is up; the lock of mode 2 must stay until the screen is
    // switched off and on, because that is when the locks are worked out.
    Progress()[1] = GetParam().firstOpen;
    EXPECT_TRUE(Locks()[2]->activeSelf());
    Reopen(GetParam().panel);
    EXPECT_FALSE(Locks()[2]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeLockRules,
                         ::testing::Values(LockRule{"stagegamemodePanel", true, 30, 31},
                                           LockRule{"EndlessModePanel", false, 49, 50}),
                         [](const ::testing::TestParamInfo<LockRule>& info) {
                             // This becomes the suffix of the test names, which gtest requires to
                             // be unique within the suite.
                             return info.param.stage ? "Stage" : "Endless";
                         });

TEST_F(ModeSelection, EndlessOpensTheModeChoiceAndAModeStartsItsRun) {
    ASSERT_TRUE(Press("ButtonEndless"));
    EXPECT_TRUE(IsActive("EndlessModePanel"));
    EXPECT_FALSE(IsActive("startPanel"));
    // Opening the choice does not start anything yet: the state leaves kHome only when a mode is
    // pressed.
    EXPECT_EQ(GameManager::state, StateCode::kHome);
    GameManager::tfs[2] = 50;  // mode 3 open
    // The panel was already up when the record changed, so it must be shown again before the card
    // of mode 3 accepts a press.
    Reopen("EndlessModePanel");
    ASSERT_TRUE(Press("ButtonEndlessMode03"));
    EXPECT_EQ(int(GameManager::gamemode), 3);
    EXPECT_EQ(GameManager::state, StateCode::kEndlessAsked);
    EXPECT_FALSE(IsActive("EndlessModePanel"));
    // The press only asks for the run and closes the panel; the next frame turns the request into
    // the countdown.
    Frames(1);
    EXPECT_EQ(GameManager::state, StateCode::kEndlessCountdown);
}

TEST_F(ModeSelection, ALockedModeOnlyPlaysTheFailSound) {
    ASSERT_TRUE(Press("ButtonEndless"));
    // Compares against the count so far, so earlier plays of the same clip do not matter.
    const int fails = Plays("boxDeadSE");
    ASSERT_TRUE(Press("ButtonEndlessMode02"));
    Frames(1);
    EXPECT_EQ(Plays("boxDeadSE"), fails + 1);
    EXPECT_EQ(GameManager::state, StateCode::kHome);
    EXPECT_EQ(int(GameManager::gamemode), 0);
    EXPECT_TRUE(IsActive("EndlessModePanel"));

    // The same refusal on the stage screen: mode 5 is locked for a fresh player, so neither its
    // stage panel opens nor the mode changes.
    ASSERT_TRUE(Press("ButtonBack"));
    ASSERT_TRUE(Press("ButtonStage"));
    ASSERT_TRUE(Press("ButtonStageMode05"));
    EXPECT_TRUE(IsActive("stagegamemodePanel"));
    EXPECT_FALSE(IsActive("panelStage"));
    EXPECT_EQ(int(GameManager::gamemode), 0);
}

// A finger on a locked card reaches the card under its veil, which refuses with the fail sound.
TEST_F(ModeSelection, APointerOnALockedCardPlaysTheFailSound) {
    struct Case {
        const char* screen;
        const char* card;
        const char* panel;
    };
    for (const Case& c : {Case{"ButtonEndless", "ButtonEndlessMode02", "EndlessModePanel"},
                          Case{"ButtonStage", "ButtonStageMode05", "stagegamemodePanel"}}) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(Press(c.screen));
        const int fails = Plays("boxDeadSE");
        const auto& rect = *Object(c.card).GetComponent<engine::RectTransform>();
        // Sends a pointer event at the middle of the card instead of calling Press, so whatever
        // lies over the card has to let it through. The frame after it gives the event time to be
        // handled.
        engine::Input::PushPointer({engine::PointerPhase::Down, rect.Rect().Centre()});
        Frames(1);
        EXPECT_EQ(Plays("boxDeadSE"), fails + 1);
        EXPECT_TRUE(IsActive(c.panel));
        EXPECT_EQ(int(GameManager::gamemode), 0);
        EXPECT_EQ(GameManager::state, StateCode::kHome);
        // Returns home, where the next case finds the button that opens its screen.
        ASSERT_TRUE(Press("ButtonBack"));
    }
}

TEST_F(ModeSelection, BackReturnsHomeFromTheEndlessChoice) {
    ASSERT_TRUE(Press("ButtonEndless"));
    ASSERT_TRUE(Press("ButtonBack"));
    EXPECT_FALSE(IsActive("EndlessModePanel"));
    EXPECT_TRUE(IsActive("startPanel"));
}

TEST_F(ModeSelection, TotalsAndPerModeRecordsShowOnTheCards) {
    // The total is set apart from the mode record, 66 against 57, so a card showing the wrong one
    // of the two would be noticed.
    GameManager::tfs[1] = 57;
    GameManager::tf11 = 66;
    // Stage progress runs one ahead of the card: 31 shows as 30/30, and it is also the value that
    // opens mode 2.
    GameManager::gstage[1] = 31;
    GameManager::tf12 = 40;
    ASSERT_TRUE(Press("ButtonEndless"));
    // The card texts are read after a frame has run with the screen open.
    Frames(1);
    EXPECT_EQ(TextOf("TextEGameMode01"), "TOP\n57F");
    EXPECT_EQ(TextOf("TextEndlessGameMode"), "ALL 66F");
    ASSERT_TRUE(Press("ButtonBack"));
    ASSERT_TRUE(Press("ButtonStage"));
    Frames(1);
    EXPECT_EQ(TextOf("TextSGameMode01"), "30/30");
    EXPECT_EQ(TextOf("TextStageGameMode"), "STAGE 40/300");
}

TEST_F(ModeSelection, LocksFollowTheStoredRecordsOfTheLastLaunch) {
    // Each pair puts mode 1 on its first open value and mode 2 on its last locked one, so mode 2
    // must open and mode 3 stay shut. The endless record of mode 1 is kept under "tf", without a
    // number.
    engine::SecurePrefs::SetInt("gstage01", 31);
    engine::SecurePrefs::SetInt("gstage02", 30);
    engine::SecurePrefs::SetInt("tf", 50);
    engine::SecurePrefs::SetInt("tf02", 49);
    // Launch resets the process state, so after it the progress can come only from the store.
    Relaunch();
    Launch();
    if (IsActive("bonusPanel")) {
        ASSERT_TRUE(Press("ButtonDayClose"));
    }
    ASSERT_TRUE(Press("ButtonStage"));
    EXPECT_FALSE(StageLocks()[2]->activeSelf());
    EXPECT_TRUE(StageLocks()[3]->activeSelf());
    ASSERT_TRUE(Press("ButtonBack"));
    ASSERT_TRUE(Press("ButtonEndless"));
    EXPECT_FALSE(EndlessLocks()[2]->activeSelf());
    EXPECT_TRUE(EndlessLocks()[3]->activeSelf());
    ASSERT_TRUE(Press("ButtonEndlessMode02"));
    EXPECT_EQ(int(GameManager::gamemode), 2);
}
