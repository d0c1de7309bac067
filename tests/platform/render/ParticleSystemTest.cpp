/*
 * Tests a particle effect's life: the burst on switching on, ageing and fading, dying out, and
 * reuse from a pool. The fixture drives it through a whole engine, where loading the scene runs
 * the builder and each Step advances the game clock. The last test calls Simulate directly
 * instead, with no engine or clock. Random numbers and time are global state, so the fixture
 * resets both before each test.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

// A pooled effect as the game uses it: built switched off, placed, coloured, switched on.
class Burst : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Random::Seed(42);
        engine.RegisterScene("s", [this](Scene& s) {
            fx = &s.CreateObject("bteffect");
            ps = &fx->AddComponent<ParticleSystem>();
            ps->maxParticles = 9;
            // The burst asks for more than maxParticles allows, so a count of 9 in the tests shows
            // the cap at work.
            ps->burstCount = 30;
            ps->startLifetimeSec = 0.5f;
            fx->SetActive(false);
        });
        engine.LoadScene("s");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1 / 60.0f);
    }
    // One test sets the static timeScale to 0, which would otherwise freeze whatever test runs
    // next.
    void TearDown() override { Time::Reset(); }

    Engine engine;
    GameObject* fx = nullptr;
    ParticleSystem* ps = nullptr;
};

std::vector<Vector2> Positions(const ParticleSystem& ps) {
    std::vector<Vector2> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    return out;
}

}  // namespace

TEST_F(Burst, SwitchingOnBurstsAtTheObjectUpToTheLargestCount) {
    fx->transform().SetPosition({3, -2, 0});
    ps->startColor = Color::Red();
    EXPECT_FALSE(ps->IsAlive());
    fx->SetActive(true);
    ASSERT_EQ(ps->particleCount(), 9);
    for (const auto& p : ps->particles()) {
        EXPECT_EQ(p.position, (Vector2{3, -2}));
        EXPECT_EQ(p.color, Color::Red());
    }
    EXPECT_TRUE(ps->IsAlive());
}

TEST_F(Burst, ParticlesFlyOutFadeAndDieOut) {
    fx->SetActive(true);
    // Three frames are 0.05 s of a 0.5 s lifetime: enough to move and fade, too short to die.
    Frames(3);
    ASSERT_EQ(ps->particleCount(), 9);
    for (const auto& p : ps->particles()) {
        EXPECT_GT(std::hypot(p.position.x, p.position.y), 0.0f);
        EXPECT_LT(ps->CurrentColor(p).a, 1.0f);
        EXPECT_LT(ps->CurrentSize(p), ps->startSize);
    }
    Frames(30);  // past the longest lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Burst, StoppedGameClockFreezesParticles) {
    fx->SetActive(true);
    Frames(2);
    const auto before = Positions(*ps);
    Time::timeScale = 0;
    // Two seconds of real frames, four times the lifetime, so particles that ignored timeScale
    // would be gone.
    Frames(120);
    EXPECT_EQ(Positions(*ps), before);
    EXPECT_TRUE(ps->IsAlive());
}

TEST_F(Burst, SameSeedGivesTheSameBurst) {
    fx->SetActive(true);
    Frames(5);
    const auto first = Positions(*ps);
    fx->SetActive(false);
    // The burst must be the first to draw random numbers after seeding, here and in SetUp. A draw
    // added in between would shift the sequence and move the particles.
    Random::Seed(42);
    fx->SetActive(true);
    Frames(5);
    EXPECT_EQ(Positions(*ps), first);
}

// A pooled effect first used mid-run must not allocate then: its room is made with the scene.
TEST_F(Burst, BuiltEffectHasRoomForItsLargestCountBeforeItIsFirstUsed) {
    EXPECT_GE(ps->particles().capacity(), 9u);
    const auto* room = ps->particles().data();
    fx->SetActive(true);
    EXPECT_EQ(ps->particleCount(), 9);
    // An unchanged data pointer shows that the burst filled the reserved room without
    // reallocating.
    EXPECT_EQ(ps->particles().data(), room);
}

TEST_F(Burst, ReuseRestartsTheBurstAndSwitchingOffClearsIt) {
    fx->SetActive(true);
    Frames(10);
    fx->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    fx->SetActive(true);
    EXPECT_EQ(ps->particleCount(), 9);
    // Age 0 tells new particles from the ten-frame-old ones of the first burst.
    for (const auto& p : ps->particles()) EXPECT_EQ(p.ageSec, 0.0f);
}

TEST(ParticleSystem, LoopingOrRateEmittingEffectStaysAliveWhileItEmits) {
    Scene scene("s");
    auto& ps = scene.CreateObject("fx").AddComponent<ParticleSystem>();
    ps.burstCount = 0;
    ps.emissionRate = 60;
    ps.durationSec = 0.5f;
    ps.startLifetimeSec = 0.2f;
    ps.Play();
    EXPECT_TRUE(ps.IsAlive()) << "nothing out yet, more to come";
    for (int i = 0; i < 10; ++i) ps.Simulate(1 / 60.0f);
    EXPECT_GT(ps.particleCount(), 0);
    // Now 70 steps, about 1.17 s, have passed, beyond the 0.5 s of emission plus the 0.2 s
    // lifetime.
    for (int i = 0; i < 60; ++i) ps.Simulate(1 / 60.0f);
    EXPECT_FALSE(ps.IsAlive()) << "emission over and every particle gone";

    ps.loop = true;
    ps.burstCount = 3;
    ps.emissionRate = 0;
    ps.Play();
    // Five seconds span ten 0.5 s rounds. Particles live 0.2 s, so there are gaps with none out,
    // and looping alone must keep the effect alive.
    for (int i = 0; i < 300; ++i) ps.Simulate(1 / 60.0f);
    EXPECT_TRUE(ps.IsAlive());
    ps.Stop();
    for (int i = 0; i < 60; ++i) ps.Simulate(1 / 60.0f);
    EXPECT_FALSE(ps.IsAlive());
}
