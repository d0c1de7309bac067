#pragma once
// The scene "game": the world (camera, first platform, player box), the canvas with the home
// screen, the play displays and the end-of-run panels, and the scene's services.

namespace engine {
class Scene;
}

void BuildGameScene(engine::Scene& scene);
