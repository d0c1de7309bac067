#pragma once
// The "demo" scene: the renderer's showcase with one live control, so a window, a script or a
// test can see a press land. Pressing ButtonEndless counts in the run-state field
// "demoPresses" and shows the count in the title ("Press 1").

namespace engine {
class Scene;
}

/// Builds the demo into an empty scene.
void BuildDemoScene(engine::Scene& scene);
