// What a closing panel's picture costs a frame: a 720 × 1280 software-rendered frame of a panel
// (a card, ten labels, four controls) over a plain screen, in five states: open; closed with its
// picture playing (the wall clock held, so every frame is a playing one); closed and the picture
// made anew each frame (the frame a close lands in, at its worst); closed after the picture has
// played; and closed with no CloseGhost at all, the frame every closed panel cost before. Each
// iteration also draws one bare SDL2 frame: `x_bare` is the frame's CPU time over the bare
// frame's, measured side by side; heap/frame counts every C allocator call of the frame.
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "bench/SideBySide.h"
#include "platform/engine/Time.h"
#include "platform/render/CloseGhost.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiBuilder.h"

namespace {

using namespace engine;

enum class Phase { Open, Playing, ClosingEachFrame, Played, NoGhost };

GameObject& BuildScene(Scene& scene, bool ghost) {
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    for (int i = 0; i < 6; ++i)
        ui::MakeButton(canvas, "under" + std::to_string(i), "PLAY", {0, 500 - 180.0f * i},
                       {440, 120});
    GameObject& card = ui::Panel(canvas, "card", {0, -40}, {640, 860},
                                 Color::Bytes(0x1E, 0x22, 0x44, 0xF0), {SpriteShape::RoundRect});
    for (int i = 0; i < 10; ++i)
        ui::Label(card, "label", "ITEM " + std::to_string(i), {-150, 360 - 70.0f * i}, {260, 60},
                  34);
    for (int i = 0; i < 4; ++i)
        ui::MakeButton(card, "buy", std::to_string(50 * (i + 1)), {170, 300 - 180.0f * i},
                       {220, 110});
    if (ghost) card.AddComponent<CloseGhost>();
    return card;
}

void Frames(benchmark::State& state, Phase phase) {
    bench::SideBySide measure;
    OffscreenTarget target;
    if (!measure.ok() || !target.ok()) {
        state.SkipWithError(target.ok() ? SDL_GetError() : target.error().c_str());
        return;
    }
    Time::Reset();
    Scene scene("bench");
    GameObject& card = BuildScene(scene, phase != Phase::NoGhost);
    Renderer renderer(target.renderer());
    Time::BeginFrame(1 / 60.0f);
    renderer.Draw(scene);  // sprite textures and fonts made outside the timing
    Time::BeginFrame(1 / 60.0f);
    if (phase != Phase::Open) card.SetActive(false);
    renderer.Draw(scene);  // the picture's texture made outside the timing too
    if (phase == Phase::Played || phase == Phase::NoGhost)
        for (int i = 0; i < 30; ++i) Time::BeginFrame(1 / 60.0f);
    // The sprite cache keeps a layout once it has come back for a few frames.
    const float warmStep = phase == Phase::Playing ? 0.0f : 1 / 60.0f;
    for (int i = 0; i < 8; ++i) {
        Time::BeginFrame(warmStep);
        renderer.Draw(scene);
    }
    measure.WarmUp();

    for (auto _ : state) {
        if (phase == Phase::ClosingEachFrame) {
            card.SetActive(true);
            Time::BeginFrame(1 / 60.0f);
            card.SetActive(false);
        }
        Time::BeginFrame(warmStep);
        measure.Frame([&] { renderer.Draw(scene); });
    }
    measure.Report(state);
    state.counters["ghosts"] = renderer.lastStats().ghosts;
    Time::Reset();
}

void BM_PanelOpen(benchmark::State& state) {
    Frames(state, Phase::Open);
}
void BM_PanelGhostPlaying(benchmark::State& state) {
    Frames(state, Phase::Playing);
}
void BM_PanelGhostMadeEachFrame(benchmark::State& state) {
    Frames(state, Phase::ClosingEachFrame);
}
void BM_PanelClosedGhostPlayed(benchmark::State& state) {
    Frames(state, Phase::Played);
}
void BM_PanelClosedNoGhost(benchmark::State& state) {
    Frames(state, Phase::NoGhost);
}
BENCHMARK(BM_PanelOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelGhostPlaying)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelGhostMadeEachFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelClosedGhostPlayed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelClosedNoGhost)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
