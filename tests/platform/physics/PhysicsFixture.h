/*
 * Gives each physics test a fresh engine with one empty scene, plus helpers that fill the scene
 * and advance it. SetUp resets the clock before it loads the scene; a test then builds objects
 * with Object, StaticBox or DynamicBox and calls Frames so that motion and contacts can happen. A
 * TriggerLog added to an object stores each trigger call with the frame count of that moment, so a
 * test can compare the whole sequence. Time is static state shared between tests, which is why
 * TearDown resets it again.
 */
#pragma once
// A headless scene with physics, stepped in frames of one fixed step, and a component that
// records the trigger calls its object receives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

class TriggerLog : public Component {
  public:
    struct Entry {
        bool enter;
        // Not owned. It is compared by address, so it must not be followed once the collider is
        // gone.
        Collider2D* other;
        std::uint64_t frame;
        bool operator==(const Entry&) const = default;
    };

    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back({true, &other, Time::frameCount()});
    }
    void OnTriggerExit2D(Collider2D& other) override {
        entries.push_back({false, &other, Time::frameCount()});
    }

    /// Enter/exit pattern with the other colliders, frames left out.
    std::vector<std::pair<bool, Collider2D*>> Calls() const {
        std::vector<std::pair<bool, Collider2D*>> calls;
        for (const Entry& e : entries) calls.emplace_back(e.enter, e.other);
        return calls;
    }

    std::vector<Entry> entries;
};

constexpr bool kEnter = true;
constexpr bool kExit = false;

class PhysicsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        engine.RegisterScene("physics", [](Scene&) {});
        engine.LoadScene("physics");
    }
    void TearDown() override { Time::Reset(); }

    Scene& scene() { return *engine.activeScene(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }

    void Frames(int count) {
        // Each frame is exactly one fixed step long, so the count is also the number of physics
        // steps. The time scale changes how much world time a step covers, not this count.
        for (int i = 0; i < count; ++i) engine.Step(PhysicsWorld::kFixedStepSec);
    }

    GameObject& Object(std::string name, Vector2 position, GameObject* parent = nullptr) {
        GameObject& o = scene().CreateObject(std::move(name), parent);
        // The position is local: with a parent given, it is relative to that parent.
        o.transform().SetLocalPosition({position.x, position.y, 0.0f});
        return o;
    }

    /// A collider with no rigid body (static).
    BoxCollider2D& StaticBox(std::string name, Vector2 position, Vector2 size,
                             bool trigger = false) {
        auto& box = Object(std::move(name), position).AddComponent<BoxCollider2D>(size);
        box.SetIsTrigger(trigger);
        return box;
    }

    /// A dynamic body with one box collider on the same object.
    Rigidbody2D& DynamicBox(std::string name, Vector2 position, Vector2 size = {1, 1},
                            bool trigger = false) {
        GameObject& o = Object(std::move(name), position);
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>(size).SetIsTrigger(trigger);
        return *o.GetComponent<Rigidbody2D>();
    }

    // The component's object must carry a box collider, because the result of the lookup is
    // dereferenced at once.
    static BoxCollider2D& ColliderOf(Component& c) { return *c.GetComponent<BoxCollider2D>(); }

    Engine engine;
};

}  // namespace physics_test
