#pragma once
// Named run-state fields for the debug dump and the scenario runner's expectations. The game
// registers the static fields it wants visible ("state" -> "10"); the registry only lists them
// and never touches the game's values.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One watched field: its name and how to read its current value as JSON text.
struct WatchField {
    std::string name;
    std::function<std::string()> jsonValue;
};

class Watch {
  public:
    /// Registers `name`, or replaces the reader of a field already of that name (keeping its
    /// place in the list). `jsonValue` must return one JSON value ("10", "true", "\"text\"") and
    /// must not change game state; it is called only when a dump or an expectation reads it.
    static void Add(std::string name, std::function<std::string()> jsonValue);
    /// Forgets `name`; nothing happens when it is not registered. A component whose reader
    /// captures itself removes its field before it dies.
    static void Remove(std::string_view name);
    /// Every field in the order it was first added.
    static const std::vector<WatchField>& All();
    /// The current JSON value of `name`, or nothing when no field has that name.
    static std::optional<std::string> Value(std::string_view name);

    /// `text` as a JSON string literal (quotes, backslashes and control characters escaped,
    /// other UTF-8 passed through), for readers of text fields.
    static std::string Quote(std::string_view text);
};

}  // namespace engine
