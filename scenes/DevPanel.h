#pragma once
// The developer panel `devPanel`, only in a run started with --dev: a "DEV" control on the home
// screen opens it; its buttons reset or open stored progress.

class GameManager;

namespace engine {
class GameObject;
}  // namespace engine

/// With config::devPanel set: builds `devPanel` (switched off) with its dev component and the
/// `ButtonDev` that opens it on gm.prompts.startPanel. Without it: builds nothing.
void DevPanel(engine::GameObject& canvas, GameManager& gm);
