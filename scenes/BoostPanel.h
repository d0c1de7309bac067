#pragma once
// The double-diamond boost on the screens: its offer control on the home screen, the offer
// panel, and the boost's clock in the top left corner while it runs.

class GameManager;

namespace engine {
class GameObject;
}  // namespace engine

/// Builds the boost controls over `canvas` (the offer control on `home`) and sets the
/// manager's boost references. Build it after the home screen, so its panel lies above it.
void BoostPanel(engine::GameObject& canvas, GameManager& gm, engine::GameObject& home);
