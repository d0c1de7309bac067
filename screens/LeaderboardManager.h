#pragma once
// The game's one contact with the game services: sign-in, score and achievement reports, and
// the service's own screens. Reports are static so the records code needs no reference to the
// object; the screens are bound to home-screen controls.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

class LeaderboardManager : public engine::Component {
  public:
    /// The ids of the five achievements, set by SetAchieveId.
    static inline std::string achieveId01;
    static inline std::string achieveId02;
    static inline std::string achieveId03;
    static inline std::string achieveId04;
    static inline std::string achieveId05;

    /// The board ShowBoard showed last (empty before the first valid call).
    std::string boardId;

    /// Creation: signs in and sets the achievement ids.
    void Awake() override;

    /// Asks the service to sign the player in; the answer is ignored.
    static void AuthenticateToGameCenter();
    /// Sets achieveId01 .. achieveId05 from the configured ids.
    static void SetAchieveId();
    /// Sends `score` to the board `board`; fire and forget.
    static void ReportScore(std::int64_t score, const std::string& board);
    /// Reports achievement n (1 .. 5) complete; when the service confirms it, stores "ach0n" = 1
    /// in the plain store. Any other n sends nothing.
    static void ReportAchievement(int n);

    /// Bound to the leaderboard control: sign-in, then the list of all boards.
    void ShowLeaderboard();
    /// Bound to the achievement control: sign-in, then the achievement screen.
    void ShowAchievement();
    /// Board n (1 .. 12) becomes boardId; then the screen of boardId opens, for every n. No
    /// sign-in first.
    void ShowBoard(int n);
};
