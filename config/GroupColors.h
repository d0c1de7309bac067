#pragma once
// The eight colours a group of lines is drawn in, numbered 1 to 8. A group never takes the
// colour of the group before it; black is kept for hidden pieces and is not among them.

#include <optional>
#include <span>

#include "platform/engine/Math.h"

namespace config {

inline constexpr int kGroupColorCount = 8;

/// The colours 1 to 8 in order (index 0 is colour 1).
std::span<const engine::Color> GroupColors();
/// Colour number 1..8; none for any other number.
std::optional<engine::Color> GroupColor(int number);

}  // namespace config
