#include "platform/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Calls = std::vector<std::pair<bool, Collider2D*>>;

class Collider2DTest : public PhysicsFixture {};

TEST_F(Collider2DTest, TriggerEnterAndExitArriveOnceEachInOrderWithTheOtherCollider) {
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {4, 1}, true);
    auto& zoneLog = zone.gameObject().AddComponent<TriggerLog>();
    Rigidbody2D& box = DynamicBox("box", {0, 3});
    auto& boxLog = box.gameObject().AddComponent<TriggerLog>();

    Frames(120);  // falls through the zone and on
    EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(box)}, {kExit, &ColliderOf(box)}}));
    EXPECT_EQ(boxLog.Calls(), (Calls{{kEnter, &zone}, {kExit, &zone}}));
    ASSERT_EQ(zoneLog.entries.size(), 2u);
    EXPECT_LT(zoneLog.entries[0].frame, zoneLog.entries[1].frame);
    EXPECT_EQ(boxLog.entries[0].frame, zoneLog.entries[0].frame);
}

TEST_F(Collider2DTest, TwoTriggersMeetWhenOneHasABody) {
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.gameObject().AddComponent<TriggerLog>();
    Rigidbody2D& piece = DynamicBox("piece", {-4, 0}, {1, 1}, true);
    piece.SetGravityScale(0.0f);
    piece.SetVelocity({6, 0});
    Frames(120);
    EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(piece)}, {kExit, &ColliderOf(piece)}}));
}

// Calls go to the collider's own object (not its body's, not its parent's), and only to
// components that are enabled and active.
TEST_F(Collider2DTest, TriggerCallsGoToEnabledComponentsOfTheCollidersOwnObject) {
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {4, 1}, true);
    Rigidbody2D& box = DynamicBox("box", {0, 3});
    auto& bodyLog = box.gameObject().AddComponent<TriggerLog>();
    GameObject& face = Object("face", {0, 0}, &box.gameObject());
    auto& faceCollider = face.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
    faceCollider.SetIsTrigger(true);
    auto& faceLog = face.AddComponent<TriggerLog>();
    auto& mutedLog = face.AddComponent<TriggerLog>();
    mutedLog.SetEnabled(false);
    GameObject& zoneParent = Object("zoneParent", {0, 0});
    zone.gameObject().SetParent(&zoneParent);
    auto& zoneParentLog = zoneParent.AddComponent<TriggerLog>();

    Frames(120);
    EXPECT_EQ(faceLog.Calls(), (Calls{{kEnter, &zone}, {kExit, &zone}}));
    // The body's own solid collider met the zone too: its object hears of that one only.
    EXPECT_EQ(bodyLog.Calls(), (Calls{{kEnter, &zone}, {kExit, &zone}}));
    EXPECT_TRUE(mutedLog.entries.empty());
    EXPECT_TRUE(zoneParentLog.entries.empty());
}

TEST_F(Collider2DTest, TriggerSwitchedToSolidStopsReportingTriggerContacts) {
    world().SetGravity({0, 0});
    BoxCollider2D& block = StaticBox("block", {0, 0}, {2, 2});
    auto& blockLog = block.gameObject().AddComponent<TriggerLog>();
    Rigidbody2D& mover = DynamicBox("mover", {6, 0}, {1, 1}, true);
    BoxCollider2D& moverCollider = ColliderOf(mover);
    auto move = [&](float x) {
        mover.SetPosition({x, 0});
        Frames(3);
    };

    move(0);
    ASSERT_EQ(blockLog.Calls(), (Calls{{kEnter, &moverCollider}}));
    moverCollider.SetIsTrigger(false);  // while inside: the contact ends without an exit
    Frames(30);
    move(6);
    move(0);
    move(6);
    EXPECT_EQ(blockLog.Calls(), (Calls{{kEnter, &moverCollider}}));

    moverCollider.SetIsTrigger(true);
    move(0);
    move(6);
    EXPECT_EQ(blockLog.Calls(),
              (Calls{{kEnter, &moverCollider}, {kEnter, &moverCollider}, {kExit, &moverCollider}}));
}

// Switching off takes a collider out of the world without exits, on either side; switched on
// again its contacts begin afresh.
TEST_F(Collider2DTest, SwitchingOffDeliversNoExitAndSwitchingOnBeginsAfresh) {
    enum class Off { ZoneObject, ZoneCollider, BoxObject, BoxBody };
    struct Case {
        const char* name;
        Off off;
    };
    const Case cases[] = {{"zone object switched off", Off::ZoneObject},
                          {"zone collider disabled", Off::ZoneCollider},
                          {"box object switched off", Off::BoxObject},
                          {"box body disabled", Off::BoxBody}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BoxCollider2D& zone = StaticBox("zone", {0, 0}, {4, 4}, true);
        auto& zoneLog = zone.gameObject().AddComponent<TriggerLog>();
        Rigidbody2D& box = DynamicBox("box", {0, 0});
        box.SetGravityScale(0.0f);
        BoxCollider2D& boxCollider = ColliderOf(box);
        auto& boxLog = box.gameObject().AddComponent<TriggerLog>();
        Frames(2);
        ASSERT_EQ(zoneLog.Calls(), (Calls{{kEnter, &boxCollider}}));

        auto setOn = [&](bool on) {
            switch (c.off) {
                case Off::ZoneObject:
                    zone.gameObject().SetActive(on);
                    break;
                case Off::ZoneCollider:
                    zone.SetEnabled(on);
                    break;
                case Off::BoxObject:
                    box.gameObject().SetActive(on);
                    break;
                case Off::BoxBody:
                    box.SetEnabled(on);
                    break;
            }
        };
        setOn(false);
        Frames(5);
        EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &boxCollider}}));
        EXPECT_EQ(boxLog.Calls(), (Calls{{kEnter, &zone}}));
        if (c.off == Off::ZoneObject || c.off == Off::ZoneCollider) {
            EXPECT_FALSE(zone.hasShape());
            EXPECT_FALSE(world().RayCast({-5, 1.5f}, {1, 0}, 10));  // left the world
        }

        setOn(true);
        Frames(2);
        EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &boxCollider}, {kEnter, &boxCollider}}));
        EXPECT_EQ(boxLog.Calls(), (Calls{{kEnter, &zone}, {kEnter, &zone}}));
    }
}

// A zone that swallows whatever enters it, as a face takes a piece.
class Swallower : public Component {
  public:
    std::vector<GameObject*> victims;
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override {
        ++enters;
        for (GameObject* v : victims) v->SetActive(false);
    }
};

TEST_F(Collider2DTest, ColliderSwitchedOffDuringDeliveryGetsNoFurtherEvents) {
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {6, 1}, true);
    auto& swallower = zone.gameObject().AddComponent<Swallower>();
    Rigidbody2D& left = DynamicBox("left", {-1.5f, 2});
    Rigidbody2D& right = DynamicBox("right", {1.5f, 2});
    auto& leftLog = left.gameObject().AddComponent<TriggerLog>();
    auto& rightLog = right.gameObject().AddComponent<TriggerLog>();
    swallower.victims = {&left.gameObject(), &right.gameObject()};

    Frames(120);  // both reach the zone in the same step
    EXPECT_EQ(swallower.enters, 1);
    // At most the box whose event went out first heard of it, before the zone's side ran.
    EXPECT_LE(leftLog.entries.size() + rightLog.entries.size(), 1u);
    EXPECT_FALSE(left.gameObject().activeSelf());
    EXPECT_FALSE(right.gameObject().activeSelf());
}

// Counts the stay calls its object receives, by the frame they came in.
class StayLog : public Component {
  public:
    void OnTriggerStay2D(Collider2D& other) override {
        frames.push_back(Time::frameCount());
        last = &other;
    }
    std::vector<std::uint64_t> frames;
    Collider2D* last = nullptr;
};

// A stay comes after every step that moves time while the pair touches (the step of its enter
// too), on both sides; none while the clock stands still, none once they are apart.
TEST_F(Collider2DTest, StayArrivesEveryTimeMovingStepWhileTouching) {
    world().SetGravity({0, 0});
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {2, 2}, true);
    auto& zoneStays = zone.gameObject().AddComponent<StayLog>();
    auto& zoneLog = zone.gameObject().AddComponent<TriggerLog>();
    Rigidbody2D& box = DynamicBox("box", {6, 0});
    auto& boxStays = box.gameObject().AddComponent<StayLog>();

    Frames(3);
    EXPECT_TRUE(zoneStays.frames.empty());
    box.SetPosition({0, 0});
    for (int n = 0; n < 3 && zoneLog.entries.empty(); ++n) Frames(1);
    ASSERT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(box)}}));
    EXPECT_EQ(zoneStays.frames, (std::vector<std::uint64_t>{zoneLog.entries[0].frame}));
    EXPECT_EQ(zoneStays.last, &ColliderOf(box));
    EXPECT_EQ(boxStays.last, &zone);

    Frames(5);
    EXPECT_EQ(zoneStays.frames.size(), 6u);
    EXPECT_EQ(boxStays.frames.size(), 6u);
    Time::timeScale = 0.0f;
    Frames(5);
    Time::timeScale = 1.0f;
    EXPECT_EQ(zoneStays.frames.size(), 6u);

    box.SetPosition({6, 0});
    for (int n = 0; n < 3 && zoneLog.entries.size() < 2; ++n) Frames(1);
    EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(box)}, {kExit, &ColliderOf(box)}}));
    const std::size_t stays = zoneStays.frames.size();
    Frames(5);
    EXPECT_EQ(zoneStays.frames.size(), stays);
}

TEST_F(Collider2DTest, CompoundBodyCarriesChildCollidersWithTheirScaleAndPlace) {
    StaticBox("ground", {0, 0}, {20, 0.2f});
    Rigidbody2D& body = DynamicBox("box", {0, 5}, {0.5f, 0.5f});
    GameObject& foot = Object("foot", {0, -1}, &body.gameObject());
    foot.transform().SetLocalScale({2, 2, 1});
    auto& footCollider = foot.AddComponent<BoxCollider2D>();  // 1 × 1 local: 2 × 2 in the world
    EXPECT_EQ(footCollider.attachedRigidbody(), &body);
    EXPECT_EQ(ColliderOf(body).attachedRigidbody(), &body);

    Frames(180);
    // Stands on the foot: ground top 0.1, the foot's half height 1, the foot 1 below the body.
    EXPECT_NEAR(body.position().y, 2.1f, 0.03f);
    EXPECT_NEAR(foot.transform().position().y, 1.1f, 0.03f);

    // The foot moved within the body: the shape follows.
    foot.transform().SetLocalPosition({6, -1, 0});
    const RaycastHit2D hit = world().RayCast({6, 10}, {0, -1}, 20);
    EXPECT_EQ(hit.collider, &footCollider);
    EXPECT_NEAR(hit.point.y, body.position().y - 1 + 1, 0.01f);
}

TEST_F(Collider2DTest, ColliderJoinsARigidbodyAddedAfterItAndOutlivesItsBody) {
    StaticBox("ground", {0, 0}, {20, 0.2f});
    GameObject& box = Object("box", {0, 3});
    auto& collider = box.AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    auto& body = box.AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    Frames(180);
    EXPECT_NEAR(body.position().y, 0.6f, 0.03f);

    // Without its body the collider stays in the world, static.
    body.SetEnabled(false);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    EXPECT_TRUE(collider.hasShape());
    EXPECT_EQ(world().RayCast({-5, 0.6f}, {1, 0}, 10).collider, &collider);
    box.transform().SetPosition({0, 3, 0});
    Frames(30);
    EXPECT_EQ(box.transform().position().y, 3.0f);

    body.SetEnabled(true);
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    Frames(180);
    EXPECT_NEAR(body.position().y, 0.6f, 0.03f);
}

TEST_F(Collider2DTest, ColliderBelongsToTheNearestEnabledBodyAbove) {
    GameObject& outer = Object("outer", {0, 0});
    auto& outerBody = outer.AddComponent<Rigidbody2D>();
    GameObject& inner = Object("inner", {0, 0}, &outer);
    auto& innerBody = inner.AddComponent<Rigidbody2D>();
    GameObject& leaf = Object("leaf", {0, 0}, &inner);
    auto& collider = leaf.AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider.attachedRigidbody(), &innerBody);
    innerBody.SetEnabled(false);
    EXPECT_EQ(collider.attachedRigidbody(), &outerBody);
    innerBody.SetEnabled(true);
    EXPECT_EQ(collider.attachedRigidbody(), &innerBody);
}

// One-way surfaces: launched from below, a box passes up through and lands on top if it got
// clear of it, and falls back through if it did not; a plain solid stops it.
TEST_F(Collider2DTest, OneWaySurfaceLetsBodiesUpAndCatchesThemFromAbove) {
    enum class Launch { Velocity, Force };
    enum class Outcome { LandsOnTop, FallsBelow, Blocked };
    struct Case {
        const char* name;
        bool oneWay;
        Launch launch;
        float speed;
        Outcome outcome;
    };
    const Case cases[] = {
        {"one-way, velocity", true, Launch::Velocity, 10, Outcome::LandsOnTop},
        {"one-way, force", true, Launch::Force, 10, Outcome::LandsOnTop},
        // The top of its flight leaves its bottom inside the surface: it must not be lifted.
        {"one-way, short jump", true, Launch::Velocity, 6.7f, Outcome::FallsBelow},
        {"solid, velocity", false, Launch::Velocity, 10, Outcome::Blocked},
        {"solid, force", false, Launch::Force, 10, Outcome::Blocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BoxCollider2D& surface = StaticBox("surface", {0, 0}, {6, 0.2f});
        surface.SetOneWay(c.oneWay);
        Rigidbody2D& box = DynamicBox("box", {0, -2});
        ASSERT_NEAR(box.mass(), 1.0f, 1e-5f);
        if (c.launch == Launch::Velocity)
            box.SetVelocity({0, c.speed});
        else
            box.AddForce({0, c.speed / PhysicsWorld::kFixedStepSec});  // that speed after a step

        float highest = box.position().y;
        for (int i = 0; i < 240; ++i) {
            Frames(1);
            highest = std::max(highest, box.position().y);
        }
        switch (c.outcome) {
            case Outcome::LandsOnTop:
                EXPECT_GT(highest, 2.0f);
                EXPECT_NEAR(box.position().y, 0.6f, 0.03f);
                EXPECT_NEAR(box.velocity().y, 0.0f, 0.05f);
                break;
            case Outcome::FallsBelow:
                EXPECT_GT(highest, 0.0f);
                EXPECT_LT(highest, 0.5f);
                EXPECT_LT(box.position().y, -2.0f);
                break;
            case Outcome::Blocked:
                EXPECT_LT(highest, -0.55f);
                EXPECT_LT(box.position().y, -2.0f);
                break;
        }
    }
}

TEST_F(Collider2DTest, FallingBoxRestsOnOneWaySurface) {
    StaticBox("surface", {0, 0}, {6, 0.2f}).SetOneWay(true);
    Rigidbody2D& box = DynamicBox("box", {0, 3});
    Frames(120);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_NEAR(box.position().y, 0.6f, 0.03f) << "frame " << i;
    }
    EXPECT_NEAR(box.velocity().y, 0.0f, 0.05f);
}

TEST_F(Collider2DTest, FastFallStillLandsOnOneWaySurface) {
    StaticBox("surface", {0, 0}, {6, 0.2f}).SetOneWay(true);
    Rigidbody2D& box = DynamicBox("box", {0, 3}, {0.5f, 0.5f});
    box.SetVelocity({0, -60});  // a unit per step, five times the box's height
    Frames(120);
    EXPECT_NEAR(box.position().y, 0.35f, 0.03f);
}

}  // namespace
}  // namespace physics_test
