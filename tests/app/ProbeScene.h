#pragma once
// A small scene for the runner's and the probe's tests: controls in every state a press can
// meet, texts that need escaping, and run-state fields. Registered as "probe".

#include <string_view>

namespace engine {
class Engine;
}

namespace probe {

inline constexpr std::string_view kScene = "probe";

/// Presses that reached each control since the scene was last built.
struct Counts {
    int buttonA = 0;
    int twinActive = 0;
    int twinInactive = 0;
    int touch = 0;
};
Counts& counts();

/// Registers "probe" with `target` and the Watch fields "presses" (ButtonA's presses),
/// "label" (a text) and "broken" (not JSON).
void Register(engine::Engine& target);
/// Removes the Watch fields Register added.
void Unregister();

}  // namespace probe
