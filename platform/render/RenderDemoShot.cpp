// Renders the demo scene offscreen to a PNG: `render_demo_shot [FILE [WIDTH HEIGHT]]`.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderDemo.h"
#include "platform/render/Renderer.h"
#include "platform/render/SavePng.h"

// Loads the demo scene, runs it briefly and saves one frame. Returns 1 with a line on stderr when
// the target cannot be made or the file cannot be written.
int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "render-demo.png";
    // The size counts only as a pair: with a width alone, argc is 3 and both defaults stay. atoi
    // gives 0 for text without a number, which OffscreenTarget then rejects.
    const int width = argc > 3 ? std::atoi(argv[2]) : engine::OffscreenTarget::kDefaultWidth;
    const int height = argc > 3 ? std::atoi(argv[3]) : engine::OffscreenTarget::kDefaultHeight;

    engine::OffscreenTarget target(width, height);
    if (!target.ok()) {
        std::fprintf(stderr, "render_demo_shot: %s\n", target.error().c_str());
        return 1;
    }
    // Seeded before the scene loads, because the burst draws its angles, speeds and lifetimes from
    // Random.
    engine::Random::Seed(7);
    engine::Time::Reset();
    engine::Engine eng;
    eng.RegisterScene("renderDemo", engine::BuildRenderDemo);
    eng.LoadScene("renderDemo");
    {
        // The block ends the Renderer's life while the target still exists.
        engine::Renderer renderer(target.renderer());
        // Twelve steps make 0.2 s: the burst has spread, and no particle has reached its shortest
        // life of 0.8 s.
        for (int i = 0; i < 12; ++i) eng.Step(1.0f / 60.0f);
        renderer.Draw(*eng.activeScene());
        std::string error;
        if (!engine::SavePng(target.renderer(), path, &error)) {
            std::fprintf(stderr, "render_demo_shot: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("wrote %s (%dx%d)\n", path.c_str(), width, height);
    return 0;
}
