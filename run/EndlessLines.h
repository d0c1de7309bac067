#pragma once
// The endless line generator. Lines come in groups that fill the face exactly, each closed by a
// base line and drawn in one colour; the groups follow the pattern table in order and turn
// random from floor 56. The tables live in config/LinePatternTable. The stage builder shares
// the group colours and the direction of the next line.

#include <string_view>

#include "platform/obscured/ObscuredFloat.h"
#include "platform/obscured/ObscuredInt.h"

class EndlessLines {
  public:
    /// Direction of the next spawned line (1 or -1); every ordinary line turns it.
    engine::ObscuredInt lineDir = 1;
    /// Height of the next endless line.
    float nextLineY = 0;
    /// Pattern of the current group (pattern table row); the base-line pattern while a group
    /// closes.
    engine::ObscuredInt linePattern;
    /// Cells the current group still needs.
    int groupCellsLeft = 0;
    /// Slide and bar speeds of the next line, and the slide speed drawn from the mode's range.
    engine::ObscuredFloat lineSpeedUp;
    engine::ObscuredFloat lineScaleSpeedUp;
    engine::ObscuredFloat randomLineSpeed;
    /// The current group colour (1..8) and the one before it, which the next may not take.
    int colorIndex = 0;
    int lastColorIndex = 0;
    /// Pool tag of the next endless line (always one of the pattern table's tags).
    std::string_view nextLineTag = "line2";
    /// Pattern of the group after the closing base line; that base line's lineSetC.
    engine::ObscuredInt nextPattern;
    /// Cells each piece of the next ordinary line carries.
    int lineBoxCount = 1;

    /// Run set-up: the first group's pattern and counts, the starting speeds, and the first line
    /// at height 0.
    void ResetLines();
    /// Spawns the next endless line above the last. With no free pooled line of the tag the line
    /// is left out and nextLineY stays; what was chosen before the pool was asked stands.
    void SpawnEndlessLine();
    /// Draws the speed and, when the group is complete, switches to its closing base line and
    /// draws the next group's colour.
    void PickNextLine();
    /// For the base line being spawned: the next group's pattern (in order below floor 56,
    /// random 10 or 11 from it), its counts and the face it needs.
    void NextPatternAfterBonus();
    /// For the ordinary line being spawned: its cells per piece, counted off the group.
    void NextBoxCount();
    /// `randomLineSpeed` from the mode's range; a mode outside 1..10 leaves it as it is.
    void PickLineSpeed();
    /// The pattern table's tag and counts for `linePattern`; an unknown pattern changes nothing.
    void SetLinePattern();
    /// A group colour other than `lastColorIndex` into `colorIndex` and `boxsColor`; the caller
    /// then sets `lastColorIndex`.
    void PickBoxColor();
    /// `linebox` from `nextPattern` (1..11); any other pattern leaves it as it is.
    void SetLineBox();
};
