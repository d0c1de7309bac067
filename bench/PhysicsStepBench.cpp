// Cost of one fixed physics step (sync, Box2D step, write-back, trigger delivery) in a scene
// shaped like a busy run: boxes resting on one-way surfaces, pieces slid by code through them as
// triggers, and marker zones. Headless; no rendering.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kSurfaces = 4;
constexpr int kBoxesPerSurface = 20;
constexpr int kPieces = 16;
constexpr int kZones = 4;
// SlidePieces wraps pieces over a width of 2 * kHalfWidth = 20 units; 16 pieces set 1.25 apart
// also span 20, so they stay evenly spaced across the wrap.
constexpr float kSurfaceGap = 3.0f;
constexpr float kHalfWidth = 10.0f;

class TriggerCounter : public Component {
  public:
    // One total shared by the counters of pieces and zones alike. It outlives a scene, so each
    // BusyScene sets it back to zero.
    static inline long calls = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
};

struct BusyScene {
    Engine engine;
    std::vector<GameObject*> pieces;

    // The order matters: Frame() needs an active scene, so loading comes first, and the counter is
    // zeroed last to leave the settling frames' trigger calls out of the figures.
    BusyScene() {
        Time::Reset();
        // The builder captures `this`, so the BusyScene must stay at its address while the engine
        // may call it.
        engine.RegisterScene("bench", [this](Scene& s) { Build(s); });
        engine.LoadScene("bench");
        for (int i = 0; i < 120; ++i) Frame();  // let the boxes settle
        TriggerCounter::calls = 0;
    }

    PhysicsWorld& world() { return engine.activeScene()->System<PhysicsWorld>(); }

    void Build(Scene& s) {
        for (int level = 0; level < kSurfaces; ++level) {
            const float y = level * kSurfaceGap;
            GameObject& surface = s.CreateObject("surface");
            surface.transform().SetLocalPosition({0, y, 0});
            surface.AddComponent<BoxCollider2D>(Vector2{2 * kHalfWidth, 0.2f}).SetOneWay(true);
            for (int i = 0; i < kBoxesPerSurface; ++i) {
                GameObject& box = s.CreateObject("box");
                // Centres run from -9.5 to 9.5, one unit apart, so 20 boxes fill the surface's
                // width; more boxes need a larger kHalfWidth.
                box.transform().SetLocalPosition({-kHalfWidth + 0.5f + i, y + 0.5f, 0});
                box.AddComponent<Rigidbody2D>();
                box.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
            }
        }
        for (int i = 0; i < kPieces; ++i) {
            GameObject& piece = s.CreateObject("piece");
            const int level = i % kSurfaces;
            piece.transform().SetLocalPosition(
                {-kHalfWidth + 1.25f * i, level * kSurfaceGap + 0.6f, 0});
            // Without gravity a piece keeps its height, and SlidePieces alone sets its x.
            piece.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
            piece.AddComponent<BoxCollider2D>(Vector2{0.8f, 0.8f}).SetIsTrigger(true);
            piece.AddComponent<TriggerCounter>();
            // Build appends without clearing, so building twice would keep the first scene's
            // pointers.
            pieces.push_back(&piece);
        }
        for (int i = 0; i < kZones; ++i) {
            GameObject& zone = s.CreateObject("zone");
            zone.transform().SetLocalPosition({0, i * kSurfaceGap + 0.5f, 0});
            zone.AddComponent<BoxCollider2D>(Vector2{4, 1}).SetIsTrigger(true);
            zone.AddComponent<TriggerCounter>();
        }
    }

    // What the game does between steps: slide the pieces, wrapping at the edges.
    void SlidePieces() {
        for (GameObject* piece : pieces) {
            Vector3 p = piece->transform().localPosition();
            p.x += 0.05f;
            // Subtracting the full width keeps the overshoot: 10.03 becomes -9.97. A lap takes
            // about 400 steps.
            if (p.x > kHalfWidth) p.x -= 2 * kHalfWidth;
            piece->transform().SetLocalPosition(p);
        }
    }

    void Frame() {
        SlidePieces();
        world().OnPhysics(PhysicsWorld::kFixedStepSec, PhysicsWorld::kFixedStepSec);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    BusyScene scene;
    PhysicsWorld& world = scene.world();
    for (auto _ : state) {
        // Sliding is inside the timed loop, so its small cost is part of the figure.
        scene.SlidePieces();
        world.OnPhysics(PhysicsWorld::kFixedStepSec, PhysicsWorld::kFixedStepSec);
    }
    // 4 * 20 boxes + 16 pieces = 96; surfaces and zones have no Rigidbody2D and count as static.
    state.counters["dynamicBodies"] = kSurfaces * kBoxesPerSurface + kPieces;
    state.counters["staticColliders"] = kSurfaces + kZones;
    state.counters["triggerCallsPerStep"] = benchmark::Counter(
        static_cast<double>(TriggerCounter::calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_RayCast(benchmark::State& state) {
    BusyScene scene;
    PhysicsWorld& world = scene.world();
    float y = 0.0f;
    for (auto _ : state) {
        // The ray starts one unit left of the surfaces and ends one unit past them, from x = -11
        // to 11.
        benchmark::DoNotOptimize(world.RayCast({-kHalfWidth - 1, y}, {1, 0}, 2 * kHalfWidth + 2));
        // Changing the height varies what the rays meet: 33 heights from 0 to about 11.84, then
        // back to 0.
        y += 0.37f;
        if (y > kSurfaces * kSurfaceGap) y = 0.0f;
    }
}
BENCHMARK(BM_RayCast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
