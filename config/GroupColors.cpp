/*
 * Keeps a fixed table of colours and serves it whole as a span or one entry by number.
 */
#include "config/GroupColors.h"

#include <array>

namespace config {

namespace {

using engine::Color;

constexpr std::array<Color, kGroupColorCount> kColors = {
    Color::Bytes(231, 52, 106), Color::Bytes(241, 156, 166), Color::Bytes(132, 194, 85),
    Color::Bytes(238, 115, 13), Color::Bytes(237, 220, 77),  Color::Bytes(233, 68, 65),
    Color::Bytes(195, 217, 78), Color::Bytes(152, 80, 152),
};

}  // namespace

std::span<const engine::Color> GroupColors() {
    return kColors;
}

std::optional<engine::Color> GroupColor(int number) {
    // Numbers start at 1: 1 reads index 0, while 0 and kGroupColorCount + 1 give nullopt.
    if (number < 1 || number > kGroupColorCount) return std::nullopt;
    return kColors[static_cast<std::size_t>(number - 1)];
}

}  // namespace config
