#pragma once
// What a test or a scenario script does to a running game and reads back from it: pressing
// buttons by object name, the jump touch, texts, active flags, run-state fields, and the one-line
// JSON dump. The scenario runner and the test fixture both go through it, so a script and a test
// that say the same thing do the same thing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameReport.h"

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

    /// Presses the Button on the object of that name, as a player's tap at its centre would
    /// reach it (the UI's hit test, topmost first). Returns an empty string when it was pressed,
    /// else why not: no scene, no such object, no Button on it, the object inactive (naming the
    /// switched-off ancestor), the button disabled or not interactable, or another element on
    /// top at its centre (naming it). An active object of that name wins over inactive ones.
    std::string Press(std::string_view name);
    /// The jump: presses the Button of kTouchObject as its space-bar shortcut reaches it, under
    /// any panel: the same errors as Press but for a cover.
    std::string Touch();

    /// The text of the first active UI Text on an active object of that name, in creation order;
    /// nothing when there is none.
    std::optional<std::string> TextOf(std::string_view name) const;
    /// Whether the first object of that name (an active one if any) is active in the hierarchy;
    /// nothing when no object has that name.
    std::optional<bool> IsActive(std::string_view name) const;

    /// The state in one JSON object on one line: "scene", "frame", "timeScale" (the game
    /// clock's), "fields" (every Watch field), "manager" (GameManager's own fields by area, null
    /// without one), "wallet" (pending steps, total, rewards in flight), "active" (names of
    /// active objects in creation order), "texts" (object name -> text of each active UI Text,
    /// the first per name), "sounds" (played since the last dump of this probe), "services"
    /// (calls made to the recording services since then, and the advert showing now), "prefs"
    /// {"plain", "secure"}, and "forgotten" (only when the recording logs dropped some of what
    /// came since the last dump: how many, by log). A field whose reader gives no valid JSON is
    /// written as its text, with a warning on stderr.
    std::string Dump();
    /// One JSON line describing every object whose tag is `query` or whose name matches it
    /// (* any run of characters, ? one character): its unique path in the tree, own and
    /// hierarchy active flags, world position, velocity when it has a body, and the fields of
    /// its game components.
    std::string DumpObjects(std::string_view query) const;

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
    /// "active.NAME", "prefs.plain.KEY" or "prefs.secure.KEY" (an absent key reads as null), or
    /// a dotted path into the dump's other keys ("timeScale", "wallet.pending",
    /// "wallet.flights.0.amount", "services.advertShowing"; array elements by number). An
    /// unknown field or member name is a BadPath; an array index past the end is Absent.
    Reading Read(std::string_view path) const;

  private:
    std::string PressButton(std::string_view name, bool atItsCentre);
    static std::string CoveredAtItsCentre(engine::Scene& scene, const engine::GameObject& object);

    // How far the dumps have read each recording log (sequence numbers).
    struct Seen {
        std::uint64_t sounds = 0;
        std::uint64_t adverts = 0;
        std::uint64_t games = 0;
        std::uint64_t store = 0;
        std::uint64_t shares = 0;
    };

    engine::Scene* ActiveScene() const;
    engine::GameObject* Lookup(std::string_view name) const;
    Json Fields() const;
    // The plays and calls since the last dump; how many of those the bounded logs already
    // forgot goes to forgotten[log name].
    Json Sounds(Json& forgotten) const;
    Json Services(Json& forgotten) const;
    /// The dump key `name` other than the ones Read handles itself; nothing for an unknown key.
    std::optional<Json> Section(std::string_view name) const;

    GameHost& m_host;
    Seen m_seen;
};

}  // namespace app
