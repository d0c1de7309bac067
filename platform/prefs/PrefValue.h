#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// A stored preference value. The alternative's index is the kind written to the database
/// (0 int, 1 float, 2 text): never reorder the alternatives.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// One readable (name, value) pair of a store, as listed for the debug dump.
using PrefEntry = std::pair<std::string, PrefValue>;

}  // namespace engine
