// What a frame of the real game costs, against a bare SDL2 frame measured in the same run:
//  - BareSdlFrame: a 720 × 1280 software renderer cleared and presented, nothing else;
//  - ActivePlayHeadless: a frame of an active endless run (a player jumping, landing, new lines
//    spawned), no drawing;
//  - ActivePlayDrawn: the same frame drawn on the 720 × 1280 software renderer and presented,
//    each iteration also drawing one bare frame, so `x_bare` is the ratio of the two measured
//    side by side (CPU time of this thread);
//  - StandingStart: the same drawn frame at the start of a run, the box standing on the first
//    line at floor 1 and the rising background shapes on screen (the player never jumps);
//  - StartUpToFirstFrame: a new game up to its first drawn frame of the scene "game".
// heap/frame counts every C allocator call (malloc, calloc, realloc, aligned) of a steady frame.
// A run that ends despite the player is started again outside the figures (`restarts`). Run each
// benchmark in a process of its own (--benchmark_filter) and repeat the process for medians.
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/ActiveRun.h"
#include "bench/BareFrame.h"
#include "bench/HeapCalls.h"
#include "platform/engine/Engine.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "run/RunState.h"

namespace {

constexpr int kWarmUpFrames = 900;  // past the first lines, pool growth and every text seen once

void BM_BareSdlFrame(benchmark::State& state) {
    bench::BareFrame bare;
    if (!bare.ok()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    bare.Draw();
    const long long before = bench::HeapCalls();
    for (auto _ : state) bare.Draw();
    state.counters["heap/frame"] =
        static_cast<double>(bench::HeapCalls() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

// One steady frame of the run, timed by this thread's CPU clock; heap calls counted around it.
struct FrameMeter {
    double cpuSec = 0;
    long long heap = 0;
    long frames = 0;

    void Step(bench::ActiveRun& run) {
        while (true) {
            const long long h = bench::HeapCalls();
            const double t = bench::ThreadCpuSec();
            const bool steady = run.Step();
            const double dt = bench::ThreadCpuSec() - t;
            if (!steady) continue;
            cpuSec += dt;
            heap += bench::HeapCalls() - h;
            ++frames;
            return;
        }
    }
};

void Report(benchmark::State& state, const FrameMeter& m, const bench::ActiveRun& run) {
    state.counters["heap/frame"] = static_cast<double>(m.heap) / static_cast<double>(m.frames);
    state.counters["jumps"] = static_cast<double>(run.jumps());
    state.counters["restarts"] = static_cast<double>(run.restarts());
    state.counters["floor"] = static_cast<int>(RunState::floor);
}

void BM_ActivePlayHeadless(benchmark::State& state) {
    bench::ActiveRun run;
    run.WarmUp(kWarmUpFrames);
    FrameMeter m;
    for (auto _ : state) {
        const double before = m.cpuSec;
        m.Step(run);
        state.SetIterationTime(m.cpuSec - before);
    }
    Report(state, m, run);
}
// A fixed number of frames, so each benchmark builds one game in the process: a second one
// starts from the class-level state the first left behind.
BENCHMARK(BM_ActivePlayHeadless)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// A drawn frame of the run as `player` plays it, each iteration also drawing one bare frame.
void DrawnFrames(benchmark::State& state, bench::ActiveRun::Player player) {
    bench::ActiveRun run(player);
    engine::OffscreenTarget target;
    bench::BareFrame bare;
    if (!target.ok() || !bare.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Renderer renderer(target.renderer());
    renderer.DrawsInto(target.surface());  // as a window's software renderer is found to
    run.host().engine().SetDrawHook([&](engine::Scene& scene) {
        renderer.Draw(scene);
        SDL_RenderPresent(target.renderer());
    });
    run.WarmUp(kWarmUpFrames);
    FrameMeter m;
    double bareSec = 0;
    for (auto _ : state) {
        const double t = bench::ThreadCpuSec();
        bare.Draw();
        bareSec += bench::ThreadCpuSec() - t;
        const double before = m.cpuSec;
        m.Step(run);
        state.SetIterationTime(m.cpuSec - before);
    }
    run.host().engine().SetDrawHook(nullptr);
    Report(state, m, run);
    const double frames = static_cast<double>(m.frames);
    state.counters["game_ms"] = m.cpuSec / frames * 1e3;
    state.counters["bare_ms"] = bareSec / frames * 1e3;
    state.counters["x_bare"] = m.cpuSec / bareSec;
    state.counters["copies"] = renderer.lastStats().sprites + renderer.lastStats().images +
                               renderer.lastStats().texts + renderer.lastStats().particles;
    state.counters["cached"] = static_cast<double>(renderer.spriteCache().size());
    state.counters["cache_KiB"] = static_cast<double>(renderer.spriteCache().bytes() / 1024);
    state.counters["cache_made/frame"] = static_cast<double>(renderer.spriteCache().madeCount()) /
                                         static_cast<double>(frames + kWarmUpFrames);
    state.SetLabel("software renderer, 720x1280 offscreen");
}

void BM_ActivePlayDrawn(benchmark::State& state) {
    DrawnFrames(state, bench::ActiveRun::Player::Jumping);
}
BENCHMARK(BM_ActivePlayDrawn)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

void BM_StandingStart(benchmark::State& state) {
    DrawnFrames(state, bench::ActiveRun::Player::Standing);
}
BENCHMARK(BM_StandingStart)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::GameHost host(bench::ActiveRun::Options());
        engine::OffscreenTarget target;
        engine::Renderer renderer(target.renderer());
        host.engine().SetDrawHook([&](engine::Scene& scene) {
            renderer.Draw(scene);
            SDL_RenderPresent(target.renderer());
        });
        host.LoadScene("game");
        host.StepFrames(1);
        host.engine().SetDrawHook(nullptr);
        benchmark::DoNotOptimize(RunState::state);
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
