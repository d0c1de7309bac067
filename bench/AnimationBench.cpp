// What playing animation clips costs a frame: a scene of 60 objects, each with a child, stepped
// headless, once with every object playing a looped clip (offset, scale, tint, alpha, a child's
// switching and two events a pass) and once with the same objects and no clips. Each iteration
// also draws one bare SDL2 frame, so `x_bare` is the frame's CPU time over the bare frame's,
// measured side by side; heap/frame counts every C allocator call of a steady frame.
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "bench/SideBySide.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tinted.h"

namespace {

constexpr int kObjects = 60;

struct Swatch : engine::Component, engine::Tinted {
    int beats = 0;
    void Beat() { ++beats; }
};

std::shared_ptr<const engine::AnimationClip> Clip() {
    using namespace engine;
    auto c = std::make_shared<AnimationClip>(0.5f, true);
    c->Move("", AnimationCurve::Eased(Easing::EaseInOut, 0, 0, 0.5f, 30),
            AnimationCurve::Eased(Easing::BackOut, 0, -20, 0.25f, 0));
    c->Scale("",
             AnimationCurve({{0, 1, Easing::EaseOut}, {0.1f, 1.2f, Easing::Bounce}, {0.5f, 1}}));
    c->Tint("", Color::White(), Color::Red(), 0, 0.5f, Easing::EaseIn);
    c->Fade("", AnimationCurve::Linear(0, 1, 0.5f, 0.5f));
    c->Active("mark", {{0, false}, {0.2f, true}});
    c->Event(0.1f, "Beat", &Swatch::Beat);
    c->Event(0.4f, "Beat", &Swatch::Beat);
    return c;
}

void Frames(benchmark::State& state, bool withClips) {
    bench::SideBySide measure;
    if (!measure.ok()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    engine::Time::Reset();
    engine::Engine engine;
    const auto clip = Clip();
    engine.RegisterScene("bench", [&](engine::Scene& s) {
        for (int i = 0; i < kObjects; ++i) {
            std::string name = "o";
            name += std::to_string(i);
            engine::GameObject& o = s.CreateObject(name);
            o.AddComponent<Swatch>();
            s.CreateObject("mark", &o);
            if (withClips) o.AddComponent<engine::Animation>().clip = clip;
        }
    });
    engine.LoadScene("bench");
    for (int i = 0; i < 120; ++i) engine.Step(1 / 60.0f);  // every clip bound and looping
    measure.WarmUp();
    for (auto _ : state) measure.Frame([&] { engine.Step(1 / 60.0f); });
    measure.Report(state);
}

void BM_FrameWithoutClips(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_FrameWithoutClips)->Unit(benchmark::kMicrosecond);

void BM_FrameWith60Clips(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_FrameWith60Clips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
