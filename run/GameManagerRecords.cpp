// GameManager: what the game remembers of the player's play between launches (the best floors
// of every endless mode, the stage progress of every mode, their sums, the one-time flags), and
// the scores and achievements it reports to the game services.

#include <array>
#include <string>

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "run/GameManager.h"
#include "run/SaveKeys.h"
#include "run/Wallet.h"
#include "screens/LeaderboardManager.h"

namespace {

// Modes count from 1, so slot 0 of the per-mode arrays, which have 11 entries, stays out of every
// loop and sum here.
bool IsMode(int mode) {
    return mode >= 1 && mode <= 10;
}

int SumOfModes(const std::array<engine::ObscuredInt, 11>& perMode) {
    int sum = 0;
    for (int m = 1; m <= 10; ++m) sum += perMode[m];
    return sum;
}

}  // namespace

// Derives everything that depends on the mode from gamemode. The record comes from tfs, so
// LoadRecords has to run first. A mode outside 1 to 10 leaves the previous sprites, record, key
// and board in place.
void GameManager::SetModeRecord() {
    const int mode = gamemode;
    if (!IsMode(mode)) return;
    const engine::Sprite small[] = {tesselimage01, tesselimage02, tesselimage03, tesselimage04,
                                    tesselimage05, tesselimage06, tesselimage07, tesselimage08,
                                    tesselimage09, tesselimage10};
    const engine::Sprite large[] = {tesselimageL01, tesselimageL02, tesselimageL03, tesselimageL04,
                                    tesselimageL05, tesselimageL06, tesselimageL07, tesselimageL08,
                                    tesselimageL09, tesselimageL10};
    tessel = small[mode - 1];
    tesselL = large[mode - 1];
    modeRecord = int(tfs[mode]);
    recordKey = SaveKeys::RecordKey(mode);
    boardId = ServiceIds::LeaderboardId(mode);
}

void GameManager::LoadRecords() {
    // A mode never played counts as floor 1, so tf11 is 10 for a new player; CheckGuide relies on
    // that value.
    for (int m = 1; m <= 10; ++m) tfs[m] = engine::SecurePrefs::GetInt(SaveKeys::RecordKey(m), 1);
    tf11 = SumOfModes(tfs);
    itemTutoDone = engine::SecurePrefs::GetInt(SaveKeys::kItemTutorial, 0);
    LoadProgress();
    ach01 = engine::Prefs::GetInt(SaveKeys::AchievementKey(1), 0);
    ach02 = engine::Prefs::GetInt(SaveKeys::AchievementKey(2), 0);
    ach03 = engine::Prefs::GetInt(SaveKeys::AchievementKey(3), 0);
    ach04 = engine::Prefs::GetInt(SaveKeys::AchievementKey(4), 0);
    ach05 = engine::Prefs::GetInt(SaveKeys::AchievementKey(5), 0);
    linkDone = engine::Prefs::GetInt(SaveKeys::kLink, 0);
    rateDone = engine::Prefs::GetInt(SaveKeys::kRate, 0);
    shopHandDone = engine::Prefs::GetInt(SaveKeys::kShopHand, 0);
}

void GameManager::LoadProgress() {
    Wallet::Load();
    for (int m = 1; m <= 10; ++m) gstage[m] = engine::SecurePrefs::GetInt(SaveKeys::StageKey(m), 1);
    tf12 = SumOfModes(gstage);
}

void GameManager::CheckNewRecord() {
    // Equalling the record is not a new one. With a record of 20, floor 20 gives a bonus of 20 and
    // hides the panels, while floor 21 gives 31 and goes on to save.
    if (floor <= modeRecord) {
        SetShown(newRecordText, false);
        SetShown(TopBonusPanel, false);
        bonus = int(floor);
        return;
    }
    bonus = floor + 10;
    SetShown(newRecordText, true);
    SetShown(TopBonusPanel, true);
    // A run without a chosen mode has no key and no board to keep its record under.
    const std::string key = recordKey;
    if (key.empty()) return;
    engine::SecurePrefs::SetInt(key, floor);
    // Reading back after the write puts the new floor into tfs, so the endless total reported
    // below includes it. modeRecord is not touched here; it follows when SetModeRecord runs.
    LoadRecords();
    ReportFloor();
    ReportEndlessTotal();
}

void GameManager::CheckAchievements() {
    struct Achievement {
        int floors;
        int number;
        int done;
    };
    const Achievement table[] = {
        {10, 1, ach01}, {100, 2, ach02}, {200, 3, ach03}, {400, 4, ach04}, {800, 5, ach05}};
    // The limits must be exceeded, not just reached, and one run can report several: floor 201
    // with no flag set reports 1, 2 and 3, while floor 200 reports only 1 and 2.
    for (const Achievement& a : table)
        if (floor > a.floors && a.done == 0) LeaderboardManager::ReportAchievement(a.number);
}

void GameManager::ReportFloor() {
    LeaderboardManager::ReportScore(int(floor), boardId);
}

void GameManager::ReportEndlessTotal() {
    tf11 = SumOfModes(tfs);
    LeaderboardManager::ReportScore(int(tf11),
                                    ServiceIds::LeaderboardId(ServiceIds::kEndlessTotalBoard));
}

void GameManager::CheckClearBonus() {
    const int mode = gamemode;
    if (!IsMode(mode)) return;
    // Only the furthest stage reached offers the bonus; replaying an earlier one hides the button.
    // Ask before SaveStageProgress, which moves gstage on to the next stage and would make this
    // comparison fail.
    SetShown(stClearBonusButton, stage == gstage[mode]);
}

void GameManager::SaveStageProgress() {
    const int mode = gamemode;
    // Progress only rises. Clearing stage 7 with 7 stored writes 8; replaying stage 3 compares 7 <
    // 4 and writes nothing.
    if (IsMode(mode) && gstage[mode] < stage + 1)
        engine::SecurePrefs::SetInt(SaveKeys::StageKey(mode), stage + 1);
    // Runs even when nothing was written, so gstage, tf12 and the wallet are refreshed from the
    // store after every call.
    LoadProgress();
}

void GameManager::ReportStageTotal() {
    tf12 = SumOfModes(gstage);
    LeaderboardManager::ReportScore(int(tf12),
                                    ServiceIds::LeaderboardId(ServiceIds::kStageTotalBoard));
}
