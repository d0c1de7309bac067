/*
 * Moves the player's saved bests and stage progress between the store and RunState, tests a
 * finished run against them, and sends floors, sums and achievements to LeaderboardManager. At run
 * set-up SetModeRecord picks the bar, store key and board that the later record test, save and
 * floor report use. New records and progress are written to the store first and then read back
 * through LoadRecords or LoadProgress, which also refresh the sums.
 */
#include "run/Records.h"

#include <array>
#include <string>

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "run/GameManager.h"
#include "run/SaveKeys.h"
#include "run/Visibility.h"
#include "run/Wallet.h"
#include "screens/LeaderboardManager.h"

namespace {

bool IsMode(int mode) {
    return mode >= 1 && mode <= 10;
}

// Index 0 is unused and skipped. With nothing stored each mode loads as 1, so the sum is 10.
int SumOfModes(const std::array<engine::ObscuredInt, 11>& perMode) {
    int sum = 0;
    for (int m = 1; m <= 10; ++m) sum += perMode[m];
    return sum;
}

}  // namespace

void Records::SetModeRecord() {
    const int mode = RunState::gamemode;
    if (!IsMode(mode)) return;
    const engine::Sprite small[] = {tesselimage01, tesselimage02, tesselimage03, tesselimage04,
                                    tesselimage05, tesselimage06, tesselimage07, tesselimage08,
                                    tesselimage09, tesselimage10};
    const engine::Sprite large[] = {
        gm.tesselimageL01, tesselimageL02, tesselimageL03, tesselimageL04, tesselimageL05,
        tesselimageL06,    tesselimageL07, tesselimageL08, tesselimageL09, tesselimageL10};
    // Modes count from 1 and these arrays from 0, so mode 3 takes index 2, tesselimage03.
    RunState::tessel = small[mode - 1];
    RunState::tesselL = large[mode - 1];
    // Stays fixed until the next call: LoadRecords refreshes tfs but not this bar.
    modeRecord = int(RunState::tfs[mode]);
    recordKey = SaveKeys::RecordKey(mode);
    boardId = ServiceIds::LeaderboardId(mode);
}

void Records::LoadRecords() {
    for (int m = 1; m <= 10; ++m)
        RunState::tfs[m] = engine::SecurePrefs::GetInt(SaveKeys::RecordKey(m), 1);
    RunState::tf11 = SumOfModes(RunState::tfs);
    gm.items.LoadTutorialDone();
    LoadProgress();
    ach01 = engine::Prefs::GetInt(SaveKeys::AchievementKey(1), 0);
    ach02 = engine::Prefs::GetInt(SaveKeys::AchievementKey(2), 0);
    ach03 = engine::Prefs::GetInt(SaveKeys::AchievementKey(3), 0);
    ach04 = engine::Prefs::GetInt(SaveKeys::AchievementKey(4), 0);
    ach05 = engine::Prefs::GetInt(SaveKeys::AchievementKey(5), 0);
    gm.links.LoadDone();
    gm.prompts.LoadShopHandDone();
}

void Records::LoadProgress() {
    Wallet::Load();
    for (int m = 1; m <= 10; ++m)
        RunState::gstage[m] = engine::SecurePrefs::GetInt(SaveKeys::StageKey(m), 1);
    RunState::tf12 = SumOfModes(RunState::gstage);
}

void Records::CheckNewRecord() {
    const int floor = RunState::floor;
    // A tie is no record: with a bar of 25, floor 25 gives bonus 25 and floor 26 gives 36.
    if (floor <= modeRecord) {
        SetShown(newRecordText, false);
        SetShown(TopBonusPanel, false);
        RunState::bonus = floor;
        return;
    }
    RunState::bonus = floor + 10;
    SetShown(newRecordText, true);
    SetShown(TopBonusPanel, true);
    // A run without a chosen mode has no key and no board to keep its record under.
    const std::string key = recordKey;
    if (key.empty()) return;
    engine::SecurePrefs::SetInt(key, floor);
    // Brings the saved floor into tfs, which ReportEndlessTotal sums; without it the old best
    // would be counted.
    LoadRecords();
    ReportFloor();
    ReportEndlessTotal();
}

void Records::CheckAchievements() {
    struct Achievement {
        int floors;
        int number;
        int done;
    };
    const Achievement table[] = {
        {10, 1, ach01}, {100, 2, ach02}, {200, 3, ach03}, {400, 4, ach04}, {800, 5, ach05}};
    // Passing is strict: floor 10 reports nothing, floor 201 reports numbers 1 to 3 unless already
    // accepted.
    for (const Achievement& a : table)
        if (RunState::floor > a.floors && a.done == 0)
            LeaderboardManager::ReportAchievement(a.number);
}

void Records::ReportFloor() {
    LeaderboardManager::ReportScore(int(RunState::floor), boardId);
}

void Records::ReportEndlessTotal() {
    RunState::tf11 = SumOfModes(RunState::tfs);
    LeaderboardManager::ReportScore(int(RunState::tf11),
                                    ServiceIds::LeaderboardId(ServiceIds::kEndlessTotalBoard));
}

void Records::CheckClearBonus() {
    const int mode = RunState::gamemode;
    if (!IsMode(mode)) return;
    // gstage holds the next stage to play, so equality means a first clear; after
    // SaveStageProgress it would be stage + 1 and no longer match.
    SetShown(stClearBonusButton, RunState::stage == RunState::gstage[mode]);
}

void Records::SaveStageProgress() {
    const int mode = RunState::gamemode;
    const int stage = RunState::stage;
    // Clearing stage 5 at progress 5 stores 6; replaying stage 3 at progress 7 stores nothing.
    if (IsMode(mode) && RunState::gstage[mode] < stage + 1)
        engine::SecurePrefs::SetInt(SaveKeys::StageKey(mode), stage + 1);
    LoadProgress();
}

void Records::ReportStageTotal() {
    RunState::tf12 = SumOfModes(RunState::gstage);
    LeaderboardManager::ReportScore(int(RunState::tf12),
                                    ServiceIds::LeaderboardId(ServiceIds::kStageTotalBoard));
}
