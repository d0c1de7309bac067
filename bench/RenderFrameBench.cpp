// The cost of drawing one 720 × 1280 frame offscreen with SDL's software renderer (the path
// headless screenshots take): 200 world sprites, a tenth of them rotated, and 50 UI texts.
// "Static" draws cached texts only; "Counters" changes five of them every frame, as score and
// countdown texts do, so each frame renders five new text textures.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

using namespace engine;

// Returns the texts in creation order; the scene owns them, so the pointers must not outlive it.
std::vector<Text*> BuildScene(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    const SpriteShape shapes[] = {SpriteShape::Square, SpriteShape::Frame, SpriteShape::Circle,
                                  SpriteShape::Bar,    SpriteShape::Star,  SpriteShape::Gem};
    for (int i = 0; i < 200; ++i) {
        GameObject& o = scene.CreateObject("sprite");
        // Ten columns by twenty rows: sprite 27 is in column 7, row 2, at about (2.7, -7.2).
        o.transform().SetLocalPosition(
            {-5 + static_cast<float>(i % 10) * 1.1f, -9 + static_cast<float>(i / 10) * 0.9f, 0});
        // Turns the first column only, 20 sprites. Their indices are multiples of 10, so i % 6
        // gives 0, 4 or 2: squares, stars and circles.
        if (i % 10 == 0) o.transform().SetLocalRotationZ(30);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = {shapes[i % 6]};
        sr.size = shapes[i % 6] == SpriteShape::Bar ? Vector2{2.0f, 0.3f} : Vector2{1, 1};
        // Red runs from 40 to 239 and green from 255 down to 56, so both stay within a byte.
        sr.color = Color::Bytes(40 + i % 200, 255 - i % 200, 180, 230);
        // Neighbours get different orders, so drawing order differs from creation order.
        sr.sortingOrder = i % 3;
    }
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    std::vector<Text*> texts;
    for (int i = 0; i < 50; ++i) {
        const Vector2 pos{-200 + static_cast<float>(i % 3) * 200,
                          600 - static_cast<float>(i / 3) * 75};
        // Alternates Hangul and Latin text; the number makes all 50 strings distinct.
        const std::string s =
            i % 2 ? "스테이지 " + std::to_string(i) : "FLOOR " + std::to_string(i);
        texts.push_back(ui::Label(canvas, "t", s, pos, {190, 70}, 36).GetComponent<Text>());
    }
    return texts;
}

// changingTexts indexes the 50 texts unchecked, so it must not exceed 50. The target is declared
// before the renderer that uses it, and so is destroyed after it.
void RenderFrame(benchmark::State& state, int changingTexts) {
    OffscreenTarget target;
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    Scene scene("bench");
    const std::vector<Text*> texts = BuildScene(scene);
    Renderer renderer(target.renderer());
    renderer.Draw(scene);  // sprite textures and fonts made outside the timing
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target.renderer(), &info);
    int frame = 0;
    for (auto _ : state) {
        // Steps of 7 keep the strings from repeating while at most 7 texts change: frame 0 writes
        // 0 to 4, frame 1 writes 7 to 11. A repeated string might need no new texture.
        for (int i = 0; i < changingTexts; ++i)
            texts[static_cast<std::size_t>(i)]->SetText(std::to_string(frame * 7 + i));
        renderer.Draw(scene);
        ++frame;
    }
    state.SetLabel(std::string("SDL renderer '") + info.name + "', 720x1280 offscreen surface");
    // These counts describe the last frame drawn, not a sum over the run.
    state.counters["sprites"] = renderer.lastStats().sprites;
    state.counters["texts"] = renderer.lastStats().texts;
    // kIsRate divides by the elapsed time, so the total number of iterations is passed.
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RenderFrame_Static(benchmark::State& state) {
    RenderFrame(state, 0);
}
void BM_RenderFrame_Counters(benchmark::State& state) {
    RenderFrame(state, 5);
}

BENCHMARK(BM_RenderFrame_Static)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_Counters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
