#pragma once
// The codes of the run state machine and the rules every component asks of them. The game
// manager's per-frame step switches on the code; pieces and lines only ever fail a run.

/// Codes of the run state machine.
namespace StateCode {
inline constexpr int kBeforeStart = 0;
inline constexpr int kEndlessAsked = 1;
inline constexpr int kEndlessCountdown = 2;
inline constexpr int kEndlessPlay = 3;
inline constexpr int kEndlessFail = 4;
inline constexpr int kEndlessContinueOffer = 5;
inline constexpr int kEndlessGameOver = 6;
inline constexpr int kHome = 10;
inline constexpr int kStageAsked = 21;
inline constexpr int kStageCountdown = 22;
inline constexpr int kStagePlay = 23;
inline constexpr int kStageCleared = 24;
inline constexpr int kStageFail = 25;
inline constexpr int kStageGameOver = 26;
inline constexpr int kStageContinueOffer = 27;

/// Only in play does a jump spawn or count, a landed piece count a floor, an item play its sound.
[[nodiscard]] constexpr bool InPlay(int code) {
    return code == kEndlessPlay || code == kStagePlay;
}

/// The code a fail leads to: 3 becomes 4 and 23 becomes 25; every other code stays as it is, so
/// a second failing piece, or a fail outside play, changes nothing.
[[nodiscard]] constexpr int FailedFrom(int code) {
    if (code == kEndlessPlay) return kEndlessFail;
    if (code == kStagePlay) return kStageFail;
    return code;
}

/// The code after a fail once the continue is decided: the offer when one is left, else the game
/// over; codes that are not fails stay as they are.
[[nodiscard]] constexpr int AfterFail(int code, bool offerContinue) {
    if (code == kEndlessFail) return offerContinue ? kEndlessContinueOffer : kEndlessGameOver;
    if (code == kStageFail) return offerContinue ? kStageContinueOffer : kStageGameOver;
    return code;
}

}  // namespace StateCode

/// Why the last run failed; the continue reads it to know where to put the box back.
enum class FailCause : int {
    kNone = 0,
    kPiece = 1,      // a piece overlapped a filled slot or was black
    kBarRanOut = 2,  // the line's timer bar ran out under the box
};
