#pragma once
// The scene "start": the maker's logo, the first-launch notice and the touch that moves on.

namespace engine {
class Scene;
}

void BuildStartScene(engine::Scene& scene);
