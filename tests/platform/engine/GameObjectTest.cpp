/*
 * Checks the life of objects and their components: when each hook runs, what switching an object,
 * its parent or a component does, and how objects are found and ordered under a parent. Most tests
 * build a scene through Load, keep pointers taken inside the builder, advance it with Frames and
 * read the counters in Hooks or Blinker.
 */
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

using namespace engine;

namespace {

// Counts the calls of each hook, and notes in OnBuilt what was already set and whether Awake had
// run, so tests can check order as well as number.
struct Hooks : Component {
    int awake = 0, enable = 0, start = 0, update = 0, disable = 0, built = 0;
    int setting = 0;            // set by a builder after adding the component
    // -1 stands for OnBuilt not having run, which a setting of 0 could not show.
    int settingWhenBuilt = -1;  // as OnBuilt found it
    int awakeWhenBuilt = -1;
    void OnBuilt() override {
        ++built;
        settingWhenBuilt = setting;
        awakeWhenBuilt = awake;
    }
    void Awake() override { ++awake; }
    void OnEnable() override { ++enable; }
    void Start() override { ++start; }
    void Update() override { ++update; }
    void OnDisable() override { ++disable; }
};

// Starts its routine at every enabling. The first step runs at once, so steps grows by one on
// enabling and by one for each frame after.
struct Blinker : Component {
    int steps = 0;
    void OnEnable() override { StartRoutine("blink", Blink()); }
    Routine Blink() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

class Fixture : public ::testing::Test {
  protected:
    // The builder runs before this returns, so pointers it fills can be used straight after.
    void Load(Engine::SceneBuilder b) {
        engine.RegisterScene("t", std::move(b));
        engine.LoadScene("t");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1 / 60.0f);
    }
    // Needs a loaded scene: the active scene is dereferenced without a check.
    Scene& scene() { return *engine.activeScene(); }
    Engine engine;
};

}  // namespace

// A pooled object is switched off and on many times: it starts once, enables every time.
TEST_F(Fixture, ReusedObjectStartsOnceAndEnablesAtEveryReuse) {
    Hooks* h = nullptr;
    GameObject* copy = nullptr;
    Load([&](Scene& s) {
        // The copy's tag comes from the prefab's name, "line2", not from its root object's name,
        // "line".
        Prefab line{"line2", [&](Scene& sc) -> GameObject& {
                        GameObject& root = sc.CreateObject("line");
                        root.SetActive(false);  // templates are built switched off
                        h = &root.AddComponent<Hooks>();
                        return root;
                    }};
        copy = &s.Instantiate(line);
    });
    EXPECT_EQ(copy->tag(), "line2");
    EXPECT_EQ(h->awake, 0);  // a copy never used never wakes
    // Enabling and disabling take effect inside SetActive, so both counts match the round as soon
    // as it ends.
    for (int reuse = 1; reuse <= 3; ++reuse) {
        copy->SetActive(true);
        Frames(2);
        copy->SetActive(false);
        EXPECT_EQ(h->enable, reuse);
        EXPECT_EQ(h->disable, reuse);
    }
    EXPECT_EQ(h->awake, 1);
    EXPECT_EQ(h->start, 1);
    // Three rounds of two frames. The first frame runs Start and Update both, so no update is lost
    // to starting.
    EXPECT_EQ(h->update, 6);
}

TEST_F(Fixture, ParentSwitchedOffDeactivatesChildrenAndStopsTheirRoutines) {
    GameObject *parent = nullptr, *child = nullptr;
    Blinker* b = nullptr;
    Load([&](Scene& s) {
        parent = &s.CreateObject("parent");
        child = &s.CreateObject("child", parent);
        b = &child->AddComponent<Blinker>();
    });
    Frames(3);
    EXPECT_EQ(b->steps, 4);  // first step at once, then one a frame
    parent->SetActive(false);
    // The child's own switch is untouched; only its state in the hierarchy follows the parent.
    // That is how it comes back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(b->RoutineCount("blink"), 0);
    Frames(3);
    // Still 4: the routine was ended, not paused, so three more frames add nothing.
    EXPECT_EQ(b->steps, 4);
    parent->SetActive(true);  // OnEnable starts a fresh one
    EXPECT_EQ(b->steps, 5);
}

TEST_F(Fixture, FindSeesActiveObjectsOnlyUnlessAsked) {
    Load([&](Scene& s) {
        s.CreateObject("a").SetTag("line");
        GameObject& hidden = s.CreateObject("b");
        hidden.SetTag("line");
        hidden.SetActive(false);
    });
    EXPECT_NE(scene().Find("a"), nullptr);
    EXPECT_EQ(scene().Find("b"), nullptr);
    EXPECT_NE(scene().FindIncludingInactive("b"), nullptr);
    // Search by tag also leaves out b, though it carries the same tag.
    EXPECT_EQ(scene().FindGameObjectsWithTag("line").size(), 1u);
    int all = 0;
    // The last argument asks for switched-off objects too.
    scene().ForEachWithTag(
        "line", [&](GameObject&) { ++all; }, true);
    EXPECT_EQ(all, 2);
}

// What a component makes ready when its build ends is there before play first uses it, also
// for a pooled copy that waits switched off; it happens once, whatever follows.
TEST_F(Fixture, EveryComponentOfABuildIsReadiedOnceWhenTheBuildEnds) {
    Hooks* inScene = nullptr;
    Hooks* inCopy = nullptr;
    Hooks* inCopyChild = nullptr;
    GameObject* copy = nullptr;
    Load([&](Scene& s) {
        inScene = &s.CreateObject("a").AddComponent<Hooks>();
        inScene->setting = 1;
        Prefab effect{"fx", [&](Scene& sc) -> GameObject& {
                          GameObject& root = sc.CreateObject("fx");
                          root.SetActive(false);
                          inCopy = &root.AddComponent<Hooks>();
                          inCopy->setting = 2;
                          inCopyChild = &sc.CreateObject("spark", &root).AddComponent<Hooks>();
                          inCopyChild->setting = 3;
                          return root;
                      }};
        // Instantiating inside a builder is part of the scene's build, so OnBuilt waits for the
        // outer build to end. That lets the builder go on setting fields after adding a component.
        copy = &s.Instantiate(effect);
        EXPECT_EQ(inCopy->built, 0);  // the scene's build is still going on
    });
    int setting = 1;
    // The list follows the settings 1, 2 and 3 given above, so the running number checks that each
    // OnBuilt saw its own component's final value.
    for (const Hooks* h : {inScene, inCopy, inCopyChild}) {
        EXPECT_EQ(h->built, 1);
        EXPECT_EQ(h->settingWhenBuilt, setting++);
    }
    EXPECT_EQ(inScene->awakeWhenBuilt, 0);  // readied before it woke
    EXPECT_EQ(inScene->awake, 1);
    // Readying does not wake a copy: its root is still switched off.
    EXPECT_EQ(inCopy->awake, 0);
    for (int reuse = 0; reuse < 2; ++reuse) {
        copy->SetActive(true);
        Frames(1);
        copy->SetActive(false);
    }
    EXPECT_EQ(inCopy->built, 1);
    EXPECT_EQ(inCopyChild->built, 1);
}

// Outside a build, Awake and OnEnable run within AddComponent, so the component is live when the
// call returns. Start waits for the next frame, where it comes ahead of the first Update.
TEST_F(Fixture, ComponentAddedToLiveActiveObjectWakesAtOnce) {
    Load([](Scene& s) { s.CreateObject("a"); });
    Hooks& h = scene().Find("a")->AddComponent<Hooks>();
    EXPECT_EQ(h.built, 0);  // no build made it
    EXPECT_EQ(h.awake, 1);
    EXPECT_EQ(h.enable, 1);
    EXPECT_EQ(h.start, 0);
    Frames(1);
    EXPECT_EQ(h.start, 1);
    EXPECT_EQ(h.update, 1);
}

TEST_F(Fixture, DisabledComponentSkipsUpdateButKeepsObjectActive) {
    Hooks* h = nullptr;
    Load([&](Scene& s) { h = &s.CreateObject("a").AddComponent<Hooks>(); });
    Frames(1);
    // Disabling the component calls OnDisable once and stops its updates; the two frames that
    // follow leave the count at 1.
    h->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(h->update, 1);
    EXPECT_EQ(h->disable, 1);
    h->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(h->update, 2);
    // Enabling again resumes updates without a second Start.
    EXPECT_EQ(h->start, 1);
}

TEST_F(Fixture, ChildIndexFollowsCreationOrderAndReparenting) {
    GameObject *line = nullptr, *p1 = nullptr, *p2 = nullptr;
    Load([&](Scene& s) {
        line = &s.CreateObject("line");
        p1 = &s.CreateObject("p1", line);
        p2 = &s.CreateObject("p2", line);
    });
    EXPECT_EQ(line->GetChild(0), p1);
    EXPECT_EQ(line->GetChild(1), p2);
    // An index past the last child gives null rather than failing, so callers can walk the
    // children until null.
    EXPECT_EQ(line->GetChild(2), nullptr);
    // A null parent takes p1 out of line. The gap closes and p2 moves from index 1 to 0, so an
    // index must not be kept across reparenting.
    p1->SetParent(nullptr);
    EXPECT_EQ(line->GetChild(0), p2);
    EXPECT_EQ(line->childCount(), 1u);
}
