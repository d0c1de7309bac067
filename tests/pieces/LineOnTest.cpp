/*
 * Counts the plays of the bonus cue while a base line is switched off and on, since the cue comes
 * from enabling the line and depends on the run state at that moment.
 */
#include "pieces/LineOn.h"

#include <gtest/gtest.h>

#include "tests/pieces/GameLines.h"

using namespace StateCode;

namespace {
class LineOnTest : public GameLines {};
}  // namespace

TEST_F(LineOnTest, BonusCueSoundsWhenAnEndlessBaseLineShowsItsDiamond) {
    const int before = Plays("bonuslineSE");
    engine::GameObject& line = Spawn("bline", 40.0f, kEndlessPlay);
    EXPECT_EQ(Plays("bonuslineSE"), before + 1);
    line.SetActive(false);
    line.SetActive(true);
    EXPECT_EQ(Plays("bonuslineSE"), before + 2);
}

TEST_F(LineOnTest, StageBaseLineMakesNoBonusCue) {
    const int before = Plays("bonuslineSE");
    engine::GameObject& line = Spawn("bline", 40.0f, kEndlessPlay);
    line.SetActive(false);
    // The spawn in endless play has already added one cue; enabling the line in this state must
    // add none.
    GameManager::state = kStagePlay;
    line.SetActive(true);
    EXPECT_EQ(Plays("bonuslineSE"), before + 1);
}
