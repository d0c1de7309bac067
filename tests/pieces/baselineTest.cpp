/*
 * Drives a base line's trigger methods by hand with the colliders of the real game scene, and
 * checks the diamond it shows and pays. Whether the diamond shows is settled when the line is
 * enabled, by the run state of that moment; whether it is paid is settled when the box leaves.
 * Payment is seen as a change in the number of active "dia" objects, so each test counts them
 * first.
 */
#include "pieces/baseline.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/pieces/GameLines.h"

using namespace StateCode;
using engine::Color;

namespace {

class baselineTest : public GameLines {
  protected:
    // The component sits on a child of the spawned line. Tests that switch the whole line on or
    // off must therefore go through its parent.
    baseline& SpawnBase(int state, float y = 40.0f) {
        return *Spawn("bline", y, state).GetComponentInChildren<baseline>();
    }
    engine::Collider2D& BoxCollider() {
        return *Object("boxMove").GetComponent<engine::Collider2D>();
    }
    static Color FxColor(const baseline& b) {
        return b.lineFx->GetComponent<engine::SpriteRenderer>()->color;
    }
    static bool OwnSpriteShown(const baseline& b) {
        return b.GetComponent<engine::SpriteRenderer>()->enabled();
    }
};

}  // namespace

TEST_F(baselineTest, EnabledInStagePlayShowsNoDiamondAndPaysNone) {
    // Walks the stage states as consecutive numbers, both ends included.
    for (int state = kStageAsked; state <= kStageContinueOffer; ++state) {
        baseline& b = SpawnBase(state);
        EXPECT_FALSE(b.dia->activeSelf()) << state;
        b.gameObject().parent()->SetActive(false);
    }
    baseline& b = SpawnBase(kStagePlay);
    const std::size_t flying = Active("dia");
    b.OnTriggerExit2D(BoxCollider());
    EXPECT_EQ(Active("dia"), flying);
}

TEST_F(baselineTest, PassedInEndlessPlayPaysOneDiamondOnce) {
    baseline& b = SpawnBase(kEndlessPlay);
    EXPECT_TRUE(b.dia->activeSelf());
    // The effect is tinted and the line's own sprite hidden for as long as the diamond is there;
    // paying it turns both round.
    EXPECT_EQ(FxColor(b), Color::Bytes(255, 125, 125, 255));
    EXPECT_FALSE(OwnSpriteShown(b));
    const std::size_t flying = Active("dia");

    b.OnTriggerExit2D(BoxCollider());
    EXPECT_EQ(Active("dia"), flying + 1);
    EXPECT_FALSE(b.dia->activeSelf());
    EXPECT_EQ(FxColor(b), Color::White());
    EXPECT_TRUE(OwnSpriteShown(b));
    EXPECT_EQ(b.exitPos, Object("boxMove").transform().position());

    // Leaving a second time must not pay again, because the diamond is already switched off.
    b.OnTriggerExit2D(BoxCollider());
    EXPECT_EQ(Active("dia"), flying + 1);
}

TEST_F(baselineTest, DiamondShownAtTheRunStartIsPaidOnlyInPlay) {
    baseline& b = SpawnBase(kEndlessAsked);
    EXPECT_TRUE(b.dia->activeSelf());
    // Changed after the line was enabled, so the diamond is still showing when the box leaves, yet
    // it is neither paid nor hidden.
    GameManager::state = kEndlessFail;
    const std::size_t flying = Active("dia");
    b.OnTriggerExit2D(BoxCollider());
    EXPECT_EQ(Active("dia"), flying);
    EXPECT_TRUE(b.dia->activeSelf());
}

TEST_F(baselineTest, BoxLeavingALineWithoutDiamondChangesNothing) {
    baseline& b = SpawnBase(kEndlessPlay);
    b.dia = nullptr;
    b.OnTriggerExit2D(BoxCollider());
    EXPECT_EQ(FxColor(b), Color::Bytes(255, 125, 125, 255));
    EXPECT_FALSE(OwnSpriteShown(b));
    // The place where the box left is stored even when there is no diamond to pay.
    EXPECT_EQ(b.exitPos, Object("boxMove").transform().position());
}

TEST_F(baselineTest, OnlyTheBoxPaysTheDiamond) {
    baseline& b = SpawnBase(kEndlessPlay);
    engine::Collider2D& off = *Object("baselineOff").GetComponent<engine::Collider2D>();
    b.OnTriggerExit2D(off);
    EXPECT_TRUE(b.dia->activeSelf());
    EXPECT_FALSE(OwnSpriteShown(b));
}

TEST_F(baselineTest, SwitchOffColliderSwitchesOffOnlyABaselineTaggedOne) {
    engine::Collider2D& off = *Object("baselineOff").GetComponent<engine::Collider2D>();
    baseline& b = SpawnBase(kEndlessPlay);
    // With the tag taken away, even the switch-off collider has no effect. The box's collider is
    // tried next, and last the tag is put back so that the same collider works.
    b.gameObject().SetTag("Untagged");
    b.OnTriggerEnter2D(off);
    EXPECT_TRUE(b.gameObject().parent()->activeSelf());
    b.OnTriggerEnter2D(BoxCollider());
    EXPECT_TRUE(b.gameObject().parent()->activeSelf());
    b.gameObject().SetTag("baseline");
    b.OnTriggerEnter2D(off);
    EXPECT_FALSE(b.gameObject().parent()->activeSelf());
}

TEST_F(baselineTest, CameraSweepsPassedBaseLinesAway) {
    // A base line the box has climbed far past goes back to the pool once the rising camera's
    // switch-off collider reaches it; one above the box stays.
    engine::GameObject& passed = Spawn("bline", 10.0f, kEndlessPlay);
    engine::GameObject& ahead = Spawn("bline", 26.0f, kEndlessPlay);
    Object("boxMove").transform().SetPosition({0, 22, 0});
    // Without gravity the box stays at 22 while the camera rises to it, 12 above one line and 4
    // below the other.
    Object("boxMove").GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    Seconds(4);
    EXPECT_FALSE(passed.activeSelf());
    EXPECT_TRUE(ahead.activeSelf());
}
