// What a frame of the real game costs, headless: start-up to the home screen, a steady frame of
// an endless run in play (the box standing on its platform while the lines slide above it), the
// same frame also drawn offscreen with the software renderer, and the heap allocations a steady
// frame makes. Memory is the resident size after the run, read from /proc. The "state" counter
// shows the run was still in play (3) when timing ended.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/GameHost.h"
#include "app/Options.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "run/RunState.h"

namespace {

std::atomic<long long> g_allocations{0};

long ResidentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

std::filesystem::path FreshDataDir() {
    char tmpl[] = "/tmp/plinkrow-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    return dir ? dir : "/tmp";
}

app::Options BenchOptions() {
    app::Options o;
    o.headless = true;
    o.dataDir = FreshDataDir();
    o.seed = 7;
    return o;
}

// A game in endless play.
struct Run {
    app::GameHost host{BenchOptions()};
    engine::Button* touch = nullptr;

    Run() {
        // Today's daily bonus taken (the headless date is the 1st), so home shows.
        engine::SecurePrefs::SetInt("daycheck", 2);
        host.LoadScene("game");
        host.StepFrames(1);
        Press("ButtonEndless");
        Press("ButtonEndlessMode01");
        host.StepFrames(240);  // the count-down
        touch = Button("touchButton");
    }
    engine::Button* Button(const char* name) {
        engine::GameObject* o = host.scene()->Find(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    void Press(const char* name) {
        if (engine::Button* b = Button(name)) b->Press();
    }
    void Frame() { host.Step(1 / 60.0f); }
};

void BM_StartUpToHome(benchmark::State& state) {
    for (auto _ : state) {
        app::GameHost host(BenchOptions());
        host.LoadScene("game");
        host.StepFrames(1);
        benchmark::DoNotOptimize(RunState::state);
    }
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond);

void BM_PlayFrameHeadless(benchmark::State& state) {
    Run run;
    if (!run.touch) {
        state.SkipWithError("the run did not start");
        return;
    }
    for (int i = 0; i < 600; ++i) run.Frame();  // past the first lines and pool growth
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        run.Frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    state.counters["RSS_KiB"] = static_cast<double>(ResidentKiB());
    state.counters["state"] = RunState::state;
}
BENCHMARK(BM_PlayFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRendered(benchmark::State& state) {
    Run run;
    engine::OffscreenTarget target;
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    engine::Renderer renderer(target.renderer());
    for (int i = 0; i < 600; ++i) run.Frame();
    for (auto _ : state) {
        run.Frame();
        renderer.Draw(*run.host.scene());
    }
    state.SetLabel("software renderer, 720x1280 offscreen");
}
BENCHMARK(BM_PlayFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

// Counts every heap allocation of the process for the allocs/frame figure.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
