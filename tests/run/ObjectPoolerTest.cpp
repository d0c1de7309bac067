/*
 * Checks which copies the object pool makes when a scene starts, which copy it hands out for a
 * tag, and when it grows. The usual scene is registered in SetUp and built by Load, which also
 * steps one frame; the tests then address the copies by their index in pooledObjects, which
 * follows the order of the items. Asking for a copy reserves nothing: a copy counts as taken only
 * once the test switches it on. Tests that need another scene register their own or set a hook
 * before loading.
 */
#include "run/ObjectPooler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace {

// Counts its wake-ups, so tests can see that copies are built switched off.
struct Probe : engine::Component {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// A template: a switched-off root named after its tag, with one child.
engine::Prefab Template(std::string tag) {
    // The tag is captured by value because the prefab runs this builder long after Template has
    // returned. The builder does not tag the root itself; the tests expect the prefab's tag on the
    // copies all the same.
    return {tag, [tag](engine::Scene& s) -> engine::GameObject& {
                engine::GameObject& root = s.CreateObject(tag + " template copy");
                // Switched off before the probe is added, so that adding it does not wake it.
                root.SetActive(false);
                root.AddComponent<Probe>();
                s.CreateObject("child", &root);
                return root;
            }};
}

// Asks the pool from its own Start, which runs before the pooler's (it comes first).
struct EarlyAsker : engine::Component {
    engine::GameObject* got = nullptr;
    // SharedInstance must already be set here, although the pooler's own Start has not run yet.
    void Start() override { got = ObjectPooler::SharedInstance->GetPooledObject("line2"); }
};

class ObjectPoolerTest : public ::testing::Test {
  protected:
    // Only registers the scenes; nothing is built until a test loads one. That is why a test can
    // still set the hook after this has run.
    void SetUp() override {
        engine::Time::Reset();
        game.RegisterScene("game", [this](engine::Scene& s) {
            if (before) before(s);
            pool = &s.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
            // The items arrive after AddComponent has returned, so the pooler cannot make its
            // copies while it is being added. With these counts the copies are 0 and 1 for the
            // first line2 item, 2 for bline, none for dia, and 3 for the later line2 item.
            pool->itemsToPool = {
                {Template("line2"), 2, false},
                {Template("bline"), 1, true},
                {Template("dia"), 0, true},
                {Template("line2"), 1, true},  // a later item of the same tag
            };
        });
        game.RegisterScene("empty", [](engine::Scene&) {});
    }
    void Load() {
        game.LoadScene("game");
        game.Step(1.0f / 60.0f);
    }
    engine::GameObject* Get(std::string_view tag) { return pool->GetPooledObject(tag); }
    engine::GameObject* At(std::size_t i) { return pool->pooledObjects.at(i); }

    engine::Engine game;
    // Points into the loaded scene, so it is good only until another scene is loaded.
    ObjectPooler* pool = nullptr;
    // Runs ahead of the pooler's creation, so that what it creates comes first in the order of
    // Start.
    std::function<void(engine::Scene&)> before;
};

}  // namespace

TEST_F(ObjectPoolerTest, MakesTheCopiesBeforeTheFirstFrameSwitchedOffAtTheTopLevel) {
    Load();
    const std::vector<std::string> tags = {"line2", "line2", "bline", "line2"};
    ASSERT_EQ(pool->pooledObjects.size(), tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i)->tag(), tags[i]);
        EXPECT_FALSE(At(i)->activeSelf());
        EXPECT_EQ(At(i)->parent(), nullptr);
        EXPECT_EQ(At(i)->childCount(), 1u);
        // Still zero after a whole frame, because a component on a switched-off object is not
        // woken.
        EXPECT_EQ(At(i)->GetComponent<Probe>()->awakes, 0);
    }
}

TEST_F(ObjectPoolerTest, GivesTheFirstFreeCopyInListOrder) {
    Load();
    EXPECT_EQ(Get("line2"), At(0));
    At(0)->SetActive(true);
    EXPECT_EQ(Get("line2"), At(1));
    At(1)->SetActive(true);
    // Copy 2 is skipped because it is a bline. Once copy 0 is switched off again it wins over copy
    // 3, so the search starts at the front on each request.
    EXPECT_EQ(Get("line2"), At(3));
    At(0)->SetActive(false);
    EXPECT_EQ(Get("line2"), At(0));
}

TEST_F(ObjectPoolerTest, GivesTheSameCopyAgainWhenNothingWasSwitchedOn) {
    Load();
    engine::GameObject* first = Get("bline");
    EXPECT_EQ(Get("bline"), first);
    EXPECT_EQ(pool->pooledObjects.size(), 4u);
}

TEST_F(ObjectPoolerTest, ACopyBelowASwitchedOffParentIsFree) {
    Load();
    engine::GameObject& holder = game.activeScene()->CreateObject("holder");
    holder.SetActive(false);
    At(0)->SetParent(&holder);
    At(0)->SetActive(true);
    // The copy's own switch is on and only its parent is off. The pool must therefore judge by the
    // state in the hierarchy and not by activeSelf.
    EXPECT_EQ(Get("line2"), At(0));
}

TEST_F(ObjectPoolerTest, ExpandsWhenAllowedAndReusesTheNewCopy) {
    Load();
    // Copy 2 is the only bline, so taking it leaves the pool no choice but to grow from 4 copies
    // to 5.
    At(2)->SetActive(true);
    engine::GameObject* made = Get("bline");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 5u);
    EXPECT_EQ(pool->pooledObjects.back(), made);
    EXPECT_EQ(made->tag(), "bline");
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(made->parent(), nullptr);

    made->SetActive(true);
    made->SetActive(false);
    EXPECT_EQ(Get("bline"), made);
    EXPECT_EQ(pool->pooledObjects.size(), 5u);
}

TEST_F(ObjectPoolerTest, ExpandsFromTheFirstExpandableItemOfTheTag) {
    Load();
    // These are all the line2 copies. The first line2 item may not expand, so the pool has to look
    // on to the later item of the tag instead of giving up at the first match.
    for (std::size_t i : {0u, 1u, 3u}) At(i)->SetActive(true);
    engine::GameObject* made = Get("line2");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->tag(), "line2");
    EXPECT_EQ(pool->pooledObjects.size(), 5u);
}

// Covers both ways to get null: a tag that no item has, and a tag whose only copy is taken while
// its item may not expand.
TEST_F(ObjectPoolerTest, GivesNoneWithoutAFreeCopyOrAnItem) {
    pool = nullptr;
    game.RegisterScene("fixed", [this](engine::Scene& s) {
        pool = &s.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
        pool->itemsToPool = {{Template("lineC"), 1, false}};
    });
    game.LoadScene("fixed");
    game.Step(1.0f / 60.0f);
    EXPECT_EQ(Get("bgmove"), nullptr);
    At(0)->SetActive(true);
    EXPECT_EQ(Get("lineC"), nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 1u);
}

TEST_F(ObjectPoolerTest, AnItemOfNoCopiesMakesThemOnDemand) {
    Load();
    for (engine::GameObject* o : pool->pooledObjects) EXPECT_NE(o->tag(), "dia");
    engine::GameObject* first = Get("dia");
    ASSERT_NE(first, nullptr);
    // Without this the second request would return the same copy. Each request adds one, so the
    // pool goes from 4 to 6.
    first->SetActive(true);
    engine::GameObject* second = Get("dia");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->pooledObjects.size(), 6u);
}

TEST_F(ObjectPoolerTest, ARequestBeforeThePoolersStartStillFindsTheCopies) {
    EarlyAsker* asker = nullptr;
    before = [&](engine::Scene& s) {
        asker = &s.CreateObject("GameManager").AddComponent<EarlyAsker>();
    };
    // The asker is created first, so its request reaches the pooler before the copies would
    // normally be made, and the pooler has to make them then.
    Load();
    ASSERT_NE(asker->got, nullptr);
    EXPECT_EQ(asker->got, At(0));
    EXPECT_EQ(pool->pooledObjects.size(), 4u);  // the pooler's own Start made no second set
}

TEST_F(ObjectPoolerTest, SharedInstanceIsTheLatestPoolerWhileItLives) {
    ObjectPooler* later = nullptr;
    before = nullptr;
    game.RegisterScene("two", [&](engine::Scene& s) {
        pool = &s.CreateObject("first").AddComponent<ObjectPooler>();
        later = &s.CreateObject("second").AddComponent<ObjectPooler>();
    });
    game.LoadScene("two");
    // No frame has been stepped, so the pooler registers itself during the load and not in Start.
    // The one created last wins.
    EXPECT_EQ(ObjectPooler::SharedInstance, later);
    game.LoadScene("empty");
    EXPECT_EQ(ObjectPooler::SharedInstance, nullptr);
}
