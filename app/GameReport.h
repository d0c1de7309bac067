#pragma once
// What the dump says about the game's own components, as JSON: the fields of lines, base lines,
// carried pieces, faces, flying diamonds and the box marker; the wallet with its rewards in
// flight. The scene probe stays generic and asks here for everything that knows game classes.

#include <nlohmann/json.hpp>

namespace engine {
class Component;
class Scene;
}  // namespace engine

class GameManager;

namespace app {

using Json = nlohmann::ordered_json;

namespace report {

/// A number as the dump writes it: six significant digits, so float noise does not show.
Json Number(double value);

/// The fields of one game component under its class name ({"lineMove": {...}}), or null for a
/// component the dump does not describe (engine parts, UI).
Json ComponentFields(const engine::Component& component);

/// The wallet: "pending" steps its counts still have to make (up minus down), "total" (the
/// stored wallet once they are done) and "flights", each reward diamond in the air with its
/// "amount", "position" and "target" (local positions on the canvas). `scene` may be null.
Json Wallet(const engine::Scene* scene);

/// GameManager's own fields by area: "endless" (the line generator), "stages" (the level and
/// its groups), "boost" (the multiplier), "adverts" (interstitial pacing, the rate offer's play
/// count and the reward asked for), "links" (whether a rate offer may still come).
Json Manager(const GameManager& manager);

/// The scene's GameManager, or nullptr when it has none (or `scene` is null).
const GameManager* FindManager(const engine::Scene* scene);

}  // namespace report
}  // namespace app
