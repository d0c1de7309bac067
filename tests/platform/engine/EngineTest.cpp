#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Records every hook, and which frame phase a routine resumes in.
class Recorder : public Component {
  public:
    explicit Recorder(std::string id) : m_id(std::move(id)) {}
    void Awake() override { g_log.push_back(m_id + ".Awake"); }
    void OnEnable() override { g_log.push_back(m_id + ".OnEnable"); }
    void Start() override {
        g_log.push_back(m_id + ".Start");
        StartRoutine("next", Next());
        StartRoutine("end", End());
    }
    void Update() override { g_log.push_back(m_id + ".Update"); }
    void LateUpdate() override { g_log.push_back(m_id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(m_id + ".OnDisable"); }

  private:
    Routine Next() {
        for (;;) {
            co_await NextFrame{};
            g_log.push_back(m_id + ".next");
        }
    }
    Routine End() {
        for (;;) {
            co_await EndOfFrame{};
            g_log.push_back(m_id + ".end");
        }
    }
    std::string m_id;
};

class PhaseProbe : public SceneSystem {
  public:
    explicit PhaseProbe(Scene&) {}
    void OnInput() override { g_log.push_back("input"); }
    void OnPhysics(float, float) override { g_log.push_back("physics"); }
};

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        Time::Reset();
    }
    Engine engine;
};

}  // namespace

TEST_F(EngineFixture, FrameRunsPhasesInDocumentedOrder) {
    engine.RegisterScene("s", [](Scene& s) {
        s.System<PhaseProbe>();
        s.CreateObject("a").AddComponent<Recorder>("a");
        s.CreateObject("b").AddComponent<Recorder>("b");
    });
    engine.SetFrameStartHook([] { g_log.push_back("events"); });
    engine.SetDrawHook([](Scene&) { g_log.push_back("draw"); });
    engine.LoadScene("s");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));

    g_log.clear();
    engine.Step(1 / 60.0f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"events", "a.Start", "b.Start", "input", "physics",
                                               "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate", "draw", "a.end", "b.end"}));
    g_log.clear();
    engine.Step(1 / 60.0f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"events", "input", "physics", "a.Update", "b.Update",
                                               "a.next", "b.next", "a.LateUpdate", "b.LateUpdate",
                                               "draw", "a.end", "b.end"}));
}

// A frame updated first and finished later (a window's first, updated while it opens) runs the
// same phases in the same order as one Step, with the draw hook set in between.
TEST_F(EngineFixture, FrameSplitInUpdateAndFinishRunsAsOneStep) {
    engine.RegisterScene("s", [](Scene& s) {
        s.System<PhaseProbe>();
        s.CreateObject("a").AddComponent<Recorder>("a");
    });
    engine.LoadScene("s");
    g_log.clear();
    engine.Update(1 / 60.0f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "input", "physics", "a.Update",
                                               "a.LateUpdate"}));
    engine.SetDrawHook([](Scene&) { g_log.push_back("draw"); });
    engine.FinishFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "input", "physics", "a.Update",
                                               "a.LateUpdate", "draw", "a.end"}));
    g_log.clear();
    engine.Step(1 / 60.0f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"input", "physics", "a.Update", "a.next",
                                               "a.LateUpdate", "draw", "a.end"}));
}

namespace {
int g_staticCounter = 0;
class Counter : public Component {
  public:
    void Awake() override { ++g_staticCounter; }
    void Update() override {
        if (g_staticCounter == 1) SceneManager::LoadScene("s");
    }
};
}  // namespace

TEST_F(EngineFixture, LoadDuringFrameHappensAtItsEndAndKeepsClassState) {
    // Counted by builds, not told apart by address: the new scene may take the old one's memory.
    int builds = 0;
    engine.RegisterScene("s", [&builds](Scene& s) {
        ++builds;
        s.CreateObject("c").AddComponent<Counter>();
    });
    g_staticCounter = 0;
    engine.LoadScene("s");
    ASSERT_EQ(builds, 1);
    engine.Step(1 / 60.0f);  // Update asks for a reload: the old scene finishes its frame
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(g_staticCounter, 2);  // the new scene's object woke; the count survived
    EXPECT_FALSE(engine.LoadScene("nope"));
}

TEST_F(EngineFixture, TimeScaleScalesDeltaButNotUnscaled) {
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadScene("s");
    Time::timeScale = 0.0f;
    engine.Step(0.02f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    Time::timeScale = 0.5f;
    engine.Step(0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
    EXPECT_DOUBLE_EQ(Time::time(), 0.01f);
}

namespace {
// Update from an intermediate class, LateUpdate only on the leaf, and a class with neither.
class UpdatesInBase : public Component {
  public:
    void Update() override { g_log.push_back("base.Update"); }
};
class LeafOfBase : public UpdatesInBase {
  public:
    void LateUpdate() override { g_log.push_back("leaf.LateUpdate"); }
};
class NoHooks : public Component {};
}  // namespace

// The passes skip classes that keep the empty hooks, yet reach a hook a class inherits from a
// base of its own, in attach order among the others.
TEST_F(EngineFixture, PassesReachInheritedHooksInAttachOrder) {
    engine.RegisterScene("s", [](Scene& s) {
        GameObject& o = s.CreateObject("o");
        o.AddComponent<NoHooks>();
        o.AddComponent<LeafOfBase>();
        o.AddComponent<Recorder>("r");
        s.CreateObject("p").AddComponent<UpdatesInBase>();
    });
    engine.LoadScene("s");
    engine.Step(1 / 60.0f);
    g_log.clear();
    engine.Step(1 / 60.0f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"base.Update", "r.Update", "base.Update", "r.next",
                                               "leaf.LateUpdate", "r.LateUpdate", "r.end"}));
}
