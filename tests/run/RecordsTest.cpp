/*
 * Checks how the best floors, the stage progress, the wallet and the achievement flags are loaded,
 * and how the end of a run stores and reports them. LoadRecords fills the shared values from the
 * preferences, the run set-up picks the record of the chosen mode, and the test then sets a floor
 * or stage and an end state by hand and lets the next frame settle it. Reports go to a fake game
 * service, whose calls are read back. modeRecord is a copy taken at set-up, so a test that changes
 * a stored record must set the run up again before relying on it.
 */
#include "run/Records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ServiceIds.h"
#include "platform/render/Sprite.h"
#include "platform/services/FakeGameServices.h"
#include "run/InstanceManager.h"
#include "tests/run/WalletFixture.h"

using namespace StateCode;
using Call = services::FakeGameServices::Call;
using Action = services::FakeGameServices::Action;

namespace {

class RecordsTest : public WalletGame {
  protected:
    // Returns the matching calls since the start of the test in the order they were made, so a
    // test with several runs has to allow for the earlier ones.
    std::vector<Call> Reports(Action action) {
        std::vector<Call> out;
        for (const Call& c : Games().Calls())
            if (c.action == action) out.push_back(c);
        return out;
    }
    // A run of `mode` set up from what is stored now, as at the first run after a start-up.
    void SetUpRunOfMode(int mode) {
        // The order matters: GoHome picks the record from the loaded values by the current mode,
        // so both must be in place before it.
        gm().records.LoadRecords();
        GameManager::gamemode = mode;
        gm().GoHome();
    }
};

// Pads to two digits as the keys do: 2 gives "02" and 10 stays "10".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

TEST_F(RecordsTest, FirstTimePlayerReadsEveryDefault) {
    for (int m = 1; m <= 10; ++m) {
        EXPECT_EQ(int(GameManager::tfs[m]), 1) << m;
        EXPECT_EQ(int(GameManager::gstage[m]), 1) << m;
    }
    // The totals over the ten modes: with each at its default of 1 they come to 10, not 0.
    EXPECT_EQ(int(GameManager::tf11), 10);
    EXPECT_EQ(int(GameManager::tf12), 10);
    EXPECT_EQ(int(GameManager::dia), 0);
    EXPECT_EQ(int(gm().items.itemTutoDone), 0);
    for (int flag :
         {gm().records.ach01, gm().records.ach02, gm().records.ach03, gm().records.ach04,
          gm().records.ach05, gm().links.linkDone, gm().links.rateDone, gm().prompts.shopHandDone})
        EXPECT_EQ(flag, 0);
}

class StoredRecords : public RecordsTest {
  protected:
    // Records, progress, wallet and tutorial flag live in SecurePrefs, the other flags in the
    // plain Prefs; a key written to the wrong store would not be found.
    void Seed() override {
        engine::SecurePrefs::SetInt("tf", 12);
        engine::SecurePrefs::SetInt("tf05", 40);
        engine::SecurePrefs::SetInt("gstage03", 7);
        engine::SecurePrefs::SetInt("gstage10", 31);
        engine::SecurePrefs::SetInt("dia", 250);
        engine::SecurePrefs::SetInt("slo", 1);
        engine::Prefs::SetInt("ach02", 1);
        engine::Prefs::SetInt("Link", 1);
        engine::Prefs::SetInt("ShopHand", 1);
    }
};

TEST_F(StoredRecords, StartUpLoadsRecordsProgressWalletAndFlagsUnderTheirKeys) {
    EXPECT_EQ(int(GameManager::tf), 12);
    EXPECT_EQ(int(GameManager::tf05), 40);
    EXPECT_EQ(int(GameManager::tf02), 1);
    // The two stored records plus eight modes at the default of 1, so 60. The stage total below
    // adds up the same way to 46.
    EXPECT_EQ(int(GameManager::tf11), 12 + 40 + 8);
    EXPECT_EQ(int(GameManager::gstage03), 7);
    EXPECT_EQ(int(GameManager::gstage10), 31);
    EXPECT_EQ(int(GameManager::tf12), 7 + 31 + 8);
    EXPECT_EQ(int(GameManager::dia), 250);
    EXPECT_EQ(int(gm().items.itemTutoDone), 1);
    EXPECT_EQ(gm().records.ach01, 0);
    EXPECT_EQ(gm().records.ach02, 1);
    EXPECT_EQ(gm().links.linkDone, 1);
    EXPECT_EQ(gm().links.rateDone, 0);
    EXPECT_EQ(gm().prompts.shopHandDone, 1);
}

TEST_F(RecordsTest, SetModeRecordSelectsTheModesRecordKeyBoardAndShapes) {
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE(m);
        // Mode 1 has the bare key "tf"; the others add their number, from "tf02" to "tf10". A
        // different value for each mode shows up a mix-up of keys.
        engine::SecurePrefs::SetInt(m == 1 ? "tf" : "tf" + Two(m), 20 + m);
        SetUpRunOfMode(m);
        EXPECT_EQ(int(gm().records.modeRecord), 20 + m);
        EXPECT_EQ(std::string(gm().records.recordKey), m == 1 ? "tf" : "tf" + Two(m));
        EXPECT_EQ(std::string(gm().records.boardId), ServiceIds::LeaderboardId(m));
        EXPECT_EQ(GameManager::tessel, engine::Sprite::Mode(m, engine::SpriteSize::Small));
        EXPECT_EQ(GameManager::tesselL, engine::Sprite::Mode(m, engine::SpriteSize::Large));
    }
    // No mode chosen: the last selection stands.
    SetUpRunOfMode(0);
    EXPECT_EQ(std::string(gm().records.recordKey), "tf10");
    EXPECT_EQ(int(gm().records.modeRecord), 30);
}

TEST_F(RecordsTest, RecordTakesTheValueAsItStoodAtRunSetUp) {
    SetUpRunOfMode(2);
    engine::SecurePrefs::SetInt("tf02", 80);
    gm().records.LoadRecords();
    EXPECT_EQ(int(GameManager::tf02), 80);
    // The loaded value has moved on to 80, but the run keeps comparing with the 1 it was set up
    // with.
    EXPECT_EQ(int(gm().records.modeRecord), 1);
}

TEST_F(RecordsTest, FloorEqualToTheRecordIsNoRecord) {
    engine::SecurePrefs::SetInt("tf02", 30);
    SetUpRunOfMode(2);
    GameManager::floor = 30;
    GameManager::state = kEndlessGameOver;
    Frames(1);
    // The bonus is the floor alone; the extra ten need a floor above the record.
    EXPECT_EQ(int(GameManager::bonus), 30);
    EXPECT_FALSE(IsActive("newRecordText"));
    EXPECT_FALSE(IsActive("TopBonusPanel"));
    EXPECT_EQ(engine::SecurePrefs::GetInt("tf02", -1), 30);
    EXPECT_TRUE(Reports(Action::ReportScore).empty());
    Frames(1);
    EXPECT_EQ(TextOf("TextBonusCount"), "30");
}

TEST_F(RecordsTest, NewRecordAddsTenToTheBonusAndIsStoredAndReported) {
    engine::SecurePrefs::SetInt("tf04", 20);
    engine::SecurePrefs::SetInt("tf07", 5);
    SetUpRunOfMode(4);
    GameManager::floor = 57;
    GameManager::state = kEndlessGameOver;
    Frames(1);
    // 57 floors plus the ten for a new record.
    EXPECT_EQ(int(GameManager::bonus), 67);
    EXPECT_TRUE(IsActive("newRecordText"));
    EXPECT_TRUE(IsActive("TopBonusPanel"));
    EXPECT_EQ(engine::SecurePrefs::GetInt("tf04", -1), 57);
    EXPECT_EQ(int(GameManager::tf04), 57);
    // The new 57 counts in the total at once: with the 5 of mode 7 and eight modes at 1 it makes
    // 70, the score reported second below.
    EXPECT_EQ(int(GameManager::tf11), 57 + 5 + 8);
    EXPECT_EQ(int(gm().records.modeRecord), 20);  // until the next run set-up
    const std::vector<Call> scores = Reports(Action::ReportScore);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].score, 57);
    EXPECT_EQ(scores[0].id, ServiceIds::LeaderboardId(4));
    EXPECT_EQ(scores[1].score, 70);
    EXPECT_EQ(scores[1].id, ServiceIds::LeaderboardId(ServiceIds::kEndlessTotalBoard));
    Frames(1);
    EXPECT_EQ(TextOf("TextBonusCount"), "67");

    // The next game over below the new record hides the notices again.
    ASSERT_TRUE(Press("goverButton"));
    EXPECT_EQ(int(gm().records.modeRecord), 57);
    GameManager::floor = 57;
    GameManager::state = kEndlessGameOver;
    Frames(1);
    EXPECT_EQ(int(GameManager::bonus), 57);
    EXPECT_FALSE(IsActive("newRecordText"));
    EXPECT_EQ(Reports(Action::ReportScore).size(), 2u);
}

TEST_F(RecordsTest, AchievementsAreReportedForEveryFloorPassedInOrder) {
    struct Case {
        int floor;
        std::vector<int> reported;
    };
    // A floor has to pass a limit, not just reach it: 10 reports nothing and 11 the first
    // achievement. A high floor reports the lower ones too, so 401 gives 1 to 4.
    const Case cases[] = {{10, {}},      {11, {1}},           {100, {1}},
                          {150, {1, 2}}, {401, {1, 2, 3, 4}}, {801, {1, 2, 3, 4, 5}}};
    // A refused report leaves its flag at 0, so each case reports again from the first achievement
    // on.
    Games().SetAchievementReportsSucceed(false);  // nothing is ever marked done
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        const std::size_t before = Reports(Action::ReportAchievement).size();
        SetUpRunOfMode(1);
        GameManager::floor = c.floor;
        // Set after the run set-up, which would overwrite it.
        gm().records.modeRecord = 10000;  // no record: only the achievements are reported
        GameManager::state = kEndlessGameOver;
        Frames(1);
        const std::vector<Call> all = Reports(Action::ReportAchievement);
        ASSERT_EQ(all.size() - before, c.reported.size());
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            EXPECT_EQ(all[before + i].id, ServiceIds::AchievementId(c.reported[i]));
            EXPECT_EQ(all[before + i].percent, 100.0);
        }
    }
}

TEST_F(RecordsTest, AnAcceptedAchievementIsNotReportedAgain) {
    SetUpRunOfMode(1);
    GameManager::floor = 150;
    GameManager::state = kEndlessGameOver;
    Frames(2);  // the service's answer arrives with the next frame's events
    // The flags are stored only on the service's answer. Floor 150 passes two limits, so the third
    // flag stays 0.
    EXPECT_EQ(engine::Prefs::GetInt("ach01", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ach02", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ach03", 0), 0);
    EXPECT_EQ(Games().Count(Action::ReportAchievement), 2);

    SetUpRunOfMode(1);  // loads the flags
    EXPECT_EQ(gm().records.ach01, 1);
    GameManager::floor = 150;
    GameManager::state = kEndlessGameOver;
    Frames(1);
    // Still the two reports of the first run: the same floor passes the same limits, but the
    // loaded flags hold them back.
    EXPECT_EQ(Games().Count(Action::ReportAchievement), 2);
}

TEST_F(RecordsTest, StageClearStoresTheNextStageOnlyOnTheFirstClear) {
    engine::SecurePrefs::SetInt("gstage03", 5);
    SetUpRunOfMode(3);
    GameManager::stage = 5;
    GameManager::state = kStageCleared;
    Frames(1);
    EXPECT_EQ(engine::SecurePrefs::GetInt("gstage03", -1), 6);
    EXPECT_EQ(int(GameManager::gstage03), 6);
    // Mode 3 now stands at 6 and the other nine at 1, which makes 15.
    EXPECT_EQ(int(GameManager::tf12), 15);
    EXPECT_TRUE(IsActive("stClearBonusButton"));
    std::vector<Call> scores = Reports(Action::ReportScore);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 15);
    EXPECT_EQ(scores[0].id, ServiceIds::LeaderboardId(ServiceIds::kStageTotalBoard));

    // Replaying an earlier stage never lowers the progress, and pays no first clear.
    GameManager::stage = 2;
    GameManager::state = kStageCleared;
    Frames(1);
    EXPECT_EQ(engine::SecurePrefs::GetInt("gstage03", -1), 6);
    EXPECT_FALSE(IsActive("stClearBonusButton"));
    scores = Reports(Action::ReportScore);
    // The replay reports the stage total once more, but unchanged at 15.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[1].score, 15);
}

TEST_F(RecordsTest, ClearingStageThirtyStoresThirtyOne) {
    engine::SecurePrefs::SetInt("gstage08", 30);
    SetUpRunOfMode(8);
    GameManager::stage = 30;
    GameManager::state = kStageCleared;
    Frames(1);
    // The progress names the next stage, so it goes on to 31 and is not held at 30.
    EXPECT_EQ(engine::SecurePrefs::GetInt("gstage08", -1), 31);
    EXPECT_EQ(int(GameManager::gstage08), 31);
}

TEST_F(RecordsTest, LoadingTheProgressHalfwayThroughACountEndsIt) {
    SetWallet(40);
    auto* bank = Scene().Find("InstanceManager")->GetComponent<InstanceManager>();
    bank->AddDia(300);
    // Long enough for the count to have begun but not to have finished, as the two assertions make
    // sure.
    Frames(150);
    ASSERT_GT(int(GameManager::dia), 40);
    ASSERT_LT(int(GameManager::dia), 340);
    gm().records.LoadProgress();
    // The stored total already holds the whole 300. If the count went on after the load it would
    // add its remainder twice: stopped at 200, say, the other 140 would take 340 to 480. The 200
    // frames that follow watch for that.
    EXPECT_EQ(int(GameManager::dia), 340);
    EXPECT_EQ(WalletCount::Running(), 0);
    Frames(200);
    EXPECT_EQ(int(GameManager::dia), 340);
    EXPECT_EQ(Stored(), 340);
}
