/*
 * Turns one named text object into a live counter. Start resolves the object's name to a row, plus
 * a mode number for the per-mode rows; Update then asks Compose each frame for that row's string
 * and writes it to the text. Compose reads the shared run state, the reward rules and the daily
 * bonus, and changes none of them. Start has to run before Update, because the row and the text
 * pointer come from it. The remaining methods are small handlers that hide objects or play a
 * sound.
 */
#include "screens/score1.h"

#include <cstdio>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "run/Rewards.h"
#include "run/RunState.h"
#include "run/SEmanager.h"
#include "screens/DailyBonus.h"

namespace {

// Values start at 0, which leaves -1 free in m_row to mean that the name is no counter.
enum Row {
    kTextFloor,
    kTextCount2,
    kTextBest,
    kTextEndlessGameMode,
    kTextEGameMode,
    kTextStageGameMode,
    kTextStageLine,
    kTextStage,
    kTextStageTop,
    kTextCount3,
    kTextDia,
    kTextSGameMode,
    kTextContiDia,
    kTextContiCount,
    kTextBonusCount,
    kTextDiaAds,
    kStClearTextBonusCount,
    kStClearTextDiaAds,
    kTextItem02,
    kTextItem03,
    kTextBoost,
    kTextRewardCount,
    kTextAds,
    kTextDdia,
};

struct Named {
    std::string_view name;
    Row row;
};
// Exact names only. The two per-mode rows, kTextEGameMode and kTextSGameMode, are absent because
// their names end in a mode number, which Start parses separately.
constexpr Named kRows[] = {
    {"TextFloor", kTextFloor},
    {"TextCount2", kTextCount2},
    {"TextBest", kTextBest},
    {"TextEndlessGameMode", kTextEndlessGameMode},
    {"TextStageGameMode", kTextStageGameMode},
    {"TextStageLine", kTextStageLine},
    {"TextStage", kTextStage},
    {"TextStageTop", kTextStageTop},
    {"TextCount3", kTextCount3},
    {"TextDia", kTextDia},
    {"TextContiDia", kTextContiDia},
    {"TextContiCount", kTextContiCount},
    {"TextBonusCount", kTextBonusCount},
    {"TextDiaAds", kTextDiaAds},
    {"stClearTextBonusCount", kStClearTextBonusCount},
    {"stClearTextDiaAds", kStClearTextDiaAds},
    {"TextItem02", kTextItem02},
    {"TextItem03", kTextItem03},
    {"TextBoost", kTextBoost},
    {"TextRewardCount", kTextRewardCount},
    {"TextAds", kTextAds},
    {"TextDdia", kTextDdia},
};

// "TextEGameMode01" .. "TextEGameMode10" and the like: the mode number, or 0.
int ModeSuffix(std::string_view name, std::string_view prefix) {
    // The length must match exactly, so a single digit as in "TextEGameMode7" is refused, while
    // "TextEGameMode07" goes on to the digit check.
    if (name.size() != prefix.size() + 2 || name.substr(0, prefix.size()) != prefix) return 0;
    const char a = name[prefix.size()], b = name[prefix.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    const int n = (a - '0') * 10 + (b - '0');
    // "07" gives 0 * 10 + 7 = 7; "00" and "11" fall outside 1..10 and give 0, the same answer as a
    // name that does not match.
    return n >= 1 && n <= 10 ? n : 0;
}

// Whole seconds as m:ss, minutes not padded.
std::string Clock(float seconds) {
    // The cast drops the fraction: 125.9 becomes 125, so m = 2, r = 125 - 120 = 5, and the text is
    // "2:05".
    const int s = static_cast<int>(seconds);
    const int m = s / 60, r = s - 60 * m;
    return std::to_string(m) + ":" + std::to_string(r / 10) + std::to_string(r % 10);
}

// Progress is the next stage to play, so it reaches 31 once all thirty are cleared; 31 then reads
// "30/30", not "31/30", while 7 reads "7/30".
std::string Capped30(int value) {
    return value > 30 ? "30/30" : std::to_string(value) + "/30";
}

}  // namespace

// Start is called directly so that the row and text are known before Update writes. Running it
// again is harmless, as it resets both fields before resolving the name.
void score1::OnEnable() {
    Start();
    Update();
}

void score1::Start() {
    m_row = -1;
    m_mode = 0;
    objName = gameObject().name();
    text = GetComponent<engine::Text>();
    for (const Named& n : kRows)
        if (n.name == objName) m_row = n.row;
    // The assignments inside the conditions are intended: a failed match leaves m_mode at 0, and
    // m_row is set only with a mode in 1..10. Compose relies on that when it indexes tfs and
    // gstage by m_mode.
    if (m_row < 0) {
        if ((m_mode = ModeSuffix(objName, "TextEGameMode")) != 0)
            m_row = kTextEGameMode;
        else if ((m_mode = ModeSuffix(objName, "TextSGameMode")) != 0)
            m_row = kTextSGameMode;
    }
}

void score1::Update() {
    if (!text) return;
    std::string composed;
    if (Compose(composed)) text->SetText(std::move(composed));
}

// The language is read again on every call, so a change shows at the next Update. Only the default
// case returns false, and Update then leaves the authored text alone.
bool score1::Compose(std::string& out) {
    using GM = RunState;
    const bool ko = GM::ko == 1;
    const char* floorUnit = ko ? "층" : "F";
    switch (m_row) {
        case kTextFloor:
            out = std::to_string(int(GM::floor)) + floorUnit;
            return true;
        case kTextCount2:
            // Cutting the fraction and adding one makes a count-down read naturally: 2.4 shows 3,
            // and 0.3 still shows 1.
            out = std::to_string(static_cast<int>(GM::count) + 1);
            return true;
        case kTextBest: {
            const int mode = GM::gamemode;
            // With no valid mode chosen, shown keeps the last record read, or 0 if there was none,
            // and tfs is not indexed out of range.
            if (mode >= 1 && mode <= 10) shown = GM::tfs[mode];
            out = std::string(ko ? "최고 " : "TOP ") + std::to_string(shown) + floorUnit;
            return true;
        }
        case kTextEndlessGameMode:
            out = std::string(ko ? "모두 " : "ALL ") + std::to_string(int(GM::tf11)) + floorUnit;
            return true;
        case kTextEGameMode:
            out = std::string(ko ? "최고\n" : "TOP\n") + std::to_string(int(GM::tfs[m_mode])) +
                  floorUnit;
            return true;
        case kTextStageGameMode:
            out = std::string(ko ? "스테이지 " : "STAGE ") + std::to_string(int(GM::tf12)) + "/300";
            return true;
        case kTextStageLine:
            // One less than the current floor is shown, so floor 5 with a stageline of 20 reads
            // "4/20" and the unit.
            out = std::to_string(GM::floor - 1) + "/" + std::to_string(int(GM::stageline)) +
                  floorUnit;
            return true;
        case kTextStage:
            out = Capped30(GM::stage);
            return true;
        case kTextStageTop:
            out = std::string(ko ? "스테이지 " : "STAGE ") + std::to_string(int(GM::stage)) + "/30";
            return true;
        case kTextCount3:
            // One text serves two moments: the stage number during the stage count-down, the jump
            // hint in every other state.
            if (GM::state == StateCode::kStageCountdown) {
                shown = GM::stage;
                out = std::string(ko ? "스테이지 " : "Stage ") + std::to_string(shown);
            } else {
                out = ko ? "터치하면 점프" : "Touch to Jump";
            }
            return true;
        case kTextDia:
            out = std::to_string(int(GM::dia));
            return true;
        case kTextSGameMode:
            out = Capped30(GM::gstage[m_mode]);
            return true;
        case kTextContiDia:
            out = std::to_string(GM::contidia);
            return true;
        case kTextContiCount:
            out = std::to_string(int(GM::conti)) + "/3";
            return true;
        case kTextBonusCount:
            out = std::to_string(int(GM::bonus));
            return true;
        case kTextDiaAds:
            out = std::to_string(Rewards::EndlessAdvert(GM::bonus));
            return true;
        case kStClearTextBonusCount:
            out = std::to_string(Rewards::StageClearBonus(GM::stage));
            return true;
        case kStClearTextDiaAds:
            out = std::to_string(Rewards::StageClearAdvert(GM::stage));
            return true;
        case kTextItem02: {
            char buf[32];
            // Two decimals, as in "3.50"; snprintf is bounded by the buffer size, so a longer
            // number would be cut, not overrun it.
            std::snprintf(buf, sizeof buf, "%.2f", GM::countItem);
            out = buf;
            return true;
        }
        case kTextItem03:
            out = Clock(GM::countItem2);
            return true;
        case kTextBoost:
            out = Clock(GM::boost);
            return true;
        case kTextRewardCount:
            out = "Reward :" + std::to_string(GM::rewardcount);
            return true;
        case kTextAds:
            out = std::to_string(Rewards::DailyAdvert(DailyBonus::daybonustext));
            return true;
        case kTextDdia:
            out = std::to_string(int(DailyBonus::daybonustext));
            return true;
        default:
            return false;
    }
}

void score1::Off() {
    gameObject().SetActive(false);
}

void score1::Destroy() {
    if (engine::GameObject* parent = gameObject().parent()) parent->SetActive(false);
}

void score1::LineLaserSE() {
    if (SEmanager::instance) SEmanager::instance->PlayLineLaserSE();
}
