#pragma once
// A scene that shows everything the renderer draws: every procedural sprite small and large,
// tints and alpha, rotation, nine-sliced bars, a particle burst, English and Korean texts and
// buttons in each state. Tests draw it; the app shows it behind an option; its picture shows
// what the renderer is worth at a glance.

#include "platform/engine/Scene.h"

namespace engine {

/// Builds the demo into an empty scene (camera, world, one canvas). Step a few frames before
/// drawing to let the particle burst spread.
void BuildRenderDemo(Scene& scene);

}  // namespace engine
