#pragma once
// What a test or a scenario script does to a running game and reads back from it: pressing
// buttons by object name, the jump touch, texts, active flags, run-state fields, and the one-line
// JSON dump. The scenario runner and the test fixture both go through it, so a script and a test
// that say the same thing do the same thing.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class GameHost;

class SceneProbe {
  public:
    /// The object the jump control lives on.
    static constexpr std::string_view kTouchObject = "touchButton";

    /// Reads and acts on whatever scene `host` has active at each call.
    explicit SceneProbe(GameHost& host) : m_host(host) {}

    /// Presses the Button on the object of that name, as a player's tap would reach it.
    /// Returns an empty string when it was pressed, else why not: no scene, no such object, no
    /// Button on it, the object inactive (naming the switched-off ancestor), the button disabled
    /// or not interactable. An active object of that name wins over inactive ones.
    std::string Press(std::string_view name);
    /// The jump: presses the Button of kTouchObject (the same errors as Press) and queues a Space
    /// key for the next frame, as a window delivers a tap and the space bar.
    std::string Touch();

    /// The text of the first active UI Text on an active object of that name, in creation order;
    /// nothing when there is none.
    std::optional<std::string> TextOf(std::string_view name) const;
    /// Whether the first object of that name (an active one if any) is active in the hierarchy;
    /// nothing when no object has that name.
    std::optional<bool> IsActive(std::string_view name) const;

    /// The state in one JSON object on one line: "scene", "frame", "fields" (every Watch field),
    /// "active" (names of active objects in creation order), "texts" (object name -> text of
    /// each active UI Text, the first per name), "prefs" {"plain", "secure"}. A field whose
    /// reader gives no valid JSON is written as its text, with a warning on stderr.
    std::string Dump() const;

    /// What a dump path holds.
    struct Reading {
        enum class Status {
            Found,    ///< `json` is the value
            Absent,   ///< the path is well formed but names nothing now; `why` says what
            BadPath,  ///< no such path can exist; `why` says why
        };
        Status status = Status::BadPath;
        std::string json;
        std::string why;
    };
    /// Reads one value as JSON text: "scene", "frame", a Watch field name, "text.NAME",
    /// "active.NAME", "prefs.plain.KEY" or "prefs.secure.KEY" (an absent key reads as null).
    Reading Read(std::string_view path) const;

  private:
    engine::Scene* ActiveScene() const;
    engine::GameObject* Lookup(std::string_view name) const;

    GameHost& m_host;
};

}  // namespace app
