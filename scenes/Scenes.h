#pragma once
// Every scene of the game, registered by name with the engine that runs them.

namespace engine {
class Engine;
}

/// Registers each scene's builder with `target` ("start", "game", and the "demo" of the
/// renderer's drawing kit). Call once per engine, before the first load; builds nothing yet.
void RegisterScenes(engine::Engine& target);
