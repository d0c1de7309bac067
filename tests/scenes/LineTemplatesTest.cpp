/*
 * Checks the pooled line objects as the running game receives them: their child order, colliders,
 * piece components and effects. Copies are spawned at a height of 30 and inspected, and the effect
 * tests then let time pass to see the particles end and the objects switch off. The last test
 * builds a long stage twice to show that the pool grows on demand and then reuses what it made.
 * Other code reaches parts by child index and tag, so a change of order in a template shows up
 * here.
 */
#include "scenes/LineTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "pieces/LineOn.h"
#include "pieces/baseline.h"
#include "pieces/box16Move.h"
#include "pieces/box2Move.h"
#include "pieces/box4Move.h"
#include "pieces/box9Move.h"
#include "pieces/lineMove.h"
#include "pieces/onLine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "tests/pieces/GameLines.h"

using engine::BoxCollider2D;
using engine::GameObject;

namespace {

class LineTemplatesTest : public GameLines {
  protected:
    // Pooled copies of the tag, active or not.
    int Copies(const char* tag) {
        int n = 0;
        // CompareTag yields a bool, which adds 1 for a match and 0 otherwise.
        for (GameObject* o : ObjectPooler::SharedInstance->pooledObjects) n += o->CompareTag(tag);
        return n;
    }
    // Looks one level down only, so a tagged object nested inside a piece is not mistaken for the
    // line's own surface; returns null when there is none.
    static GameObject* DirectChildTagged(const GameObject& o, const char* tag) {
        for (GameObject* c : o.children())
            if (c->CompareTag(tag)) return c;
        return nullptr;
    }
    // A landing surface: solid, one-way, its top at the box's standing height.
    static void ExpectSurface(const GameObject& o, float lineY) {
        const auto* c = o.GetComponent<BoxCollider2D>();
        ASSERT_NE(c, nullptr) << o.name();
        EXPECT_FALSE(c->isTrigger());
        EXPECT_TRUE(c->oneWay());
        // The object's position is taken as the collider's centre, so half the height reaches its
        // top. This holds for a collider without an offset or scaling.
        const float top = o.transform().position().y + c->size().y / 2;
        EXPECT_NEAR(top - lineY, lines::kSurfaceTop, 1e-4f) << o.name();
        EXPECT_LE(c->size().x, lines::kSurfaceWidth);
    }
    // Piece must be the component type that goes with slots, which also forms the tag and the
    // piece names: 9 gives "line9" and "box9 (1)" to "box9 (4)". A failed ASSERT leaves only this
    // call, so the remaining kinds are still checked.
    template <class Piece>
    void ExpectLine(int slots) {
        const std::string tag = "line" + std::to_string(slots);
        SCOPED_TRACE(tag);
        EXPECT_GE(Copies(tag.c_str()), 10);
        GameObject& line = Spawn(tag.c_str(), 30.0f, StateCode::kHome);
        auto* mover = line.GetComponent<lineMove>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->line, line.GetChild(0));
        EXPECT_EQ(mover->line2, line.GetChild(1));
        EXPECT_EQ(mover->line->transform().localScale(), (engine::Vector3{30, 1, 1}));
        EXPECT_NE(mover->lineFx, nullptr);
        for (int k = 1; k <= 4; ++k) {
            // Children 0 and 1 are the two line parts, so piece k sits at index k + 1: piece 1 is
            // child 2 and piece 4 is child 5. Piece(k) must agree with that order.
            GameObject& piece = *line.GetChild(static_cast<std::size_t>(k + 1));
            EXPECT_EQ(mover->Piece(k), &piece);
            EXPECT_EQ(piece.name(), "box" + std::to_string(slots) + " (" + std::to_string(k) + ")");
            EXPECT_TRUE(piece.CompareTag("boxAdd"));
            auto* kind = piece.GetComponent<Piece>();
            ASSERT_NE(kind, nullptr);
            EXPECT_GE(piece.childCount(), 3u);
            // Squares are numbered from 1 up to the kind's own count, matching the slot numbers;
            // index 0 is not looked at.
            for (int i = 1; i <= kind->kind().squares; ++i) {
                ASSERT_NE(kind->blackOj[i], nullptr);
                EXPECT_NE(kind->blackOj[i]->GetChild(0), nullptr);
            }
            EXPECT_NE(kind->lineInOj, nullptr);
            EXPECT_NE(kind->lineOutOj, nullptr);
            const auto* trigger = piece.GetComponent<BoxCollider2D>();
            ASSERT_NE(trigger, nullptr);
            EXPECT_TRUE(trigger->isTrigger());
            EXPECT_LE(trigger->size().x, lines::kPieceTriggerWidth);
            ASSERT_NE(piece.GetComponent<engine::Rigidbody2D>(), nullptr);
            // Without gravity a piece keeps its place on the line instead of falling as a dynamic
            // body would.
            EXPECT_EQ(piece.GetComponent<engine::Rigidbody2D>()->gravityScale(), 0.0f);
        }
        GameObject* surface = DirectChildTagged(line, "line");
        ASSERT_NE(surface, nullptr);
        ExpectSurface(*surface, 30.0f);
        onLine* marker = mover->Marker();
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->GetComponent<engine::Collider2D>()->isTrigger());
        // The marker is a trigger under the line's height, so it can report the box without
        // holding it up.
        EXPECT_LT(marker->transform().position().y, 30.0f);
    }
};

}  // namespace

TEST_F(LineTemplatesTest, LinesOfEveryKindCarryFourPiecesOverALandingSurface) {
    ExpectLine<box2Move>(2);
    ExpectLine<box4Move>(4);
    ExpectLine<box9Move>(9);
    ExpectLine<box16Move>(16);
}

TEST_F(LineTemplatesTest, BaseLineCarriesItsColliderDiamondAndCue) {
    EXPECT_GE(Copies("bline"), 10);
    GameObject& line = Spawn("bline", 30.0f, StateCode::kHome);
    // The surface is tagged "baseline" here, not "line" as on the piece lines, and the same child
    // carries the baseline component.
    GameObject* collider = DirectChildTagged(line, "baseline");
    ASSERT_NE(collider, nullptr);
    ExpectSurface(*collider, 30.0f);
    auto* base = collider->GetComponent<baseline>();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->dia, nullptr);
    EXPECT_NE(base->dia->GetComponent<LineOn>(), nullptr);
    EXPECT_NE(base->lineFx, nullptr);
}

TEST_F(LineTemplatesTest, ContinueLineIsABareLandingSurface) {
    EXPECT_GE(Copies("lineC"), 1);
    GameObject& line = Spawn("lineC", 30.0f, StateCode::kHome);
    // With no lineMove there are no pieces or movement to manage, yet the surface must meet the
    // same height and one-way rules as the others.
    EXPECT_EQ(line.GetComponent<lineMove>(), nullptr);
    GameObject* surface = DirectChildTagged(line, "line");
    ASSERT_NE(surface, nullptr);
    ExpectSurface(*surface, 30.0f);
}

TEST_F(LineTemplatesTest, ContactEffectBurstsAndGoesBackToThePool) {
    EXPECT_GE(Copies("bteffect"), 1);
    GameObject& fx = Spawn("bteffect", 30.0f, StateCode::kEndlessPlay);
    auto* burst = fx.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    Frames(1);
    EXPECT_GT(burst->particleCount(), 0);
    Seconds(1);
    EXPECT_FALSE(fx.activeSelf());
    // Getting this very copy back from the pool shows that switching off is enough to make it
    // available again.
    EXPECT_EQ(ObjectPooler::SharedInstance->GetPooledObject("bteffect"), &fx);
}

TEST_F(LineTemplatesTest, LandingSparksEndThemselves) {
    GameObject& line = Spawn("line9", 30.0f, StateCode::kEndlessPlay);
    auto& mover = *line.GetComponent<lineMove>();
    // Reset() comes first so that NotMove() acts on a line in its starting state; the particles
    // are then counted one frame later.
    mover.Reset();
    mover.NotMove();
    Frames(1);
    EXPECT_GT(mover.lineFx->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    Seconds(1);
    EXPECT_FALSE(mover.lineFx->activeSelf());
    // A reused line does not spark when it is switched on again.
    line.SetActive(false);
    // Reset() runs while the line is off, the order of reuse, so sparks left over from the
    // previous landing would show as soon as it is switched on.
    mover.Reset();
    line.SetActive(true);
    EXPECT_FALSE(mover.lineFx->activeSelf());
}

TEST_F(LineTemplatesTest, PoolsGrowForTheLongestStageAndKeepTheCopies) {
    gm().stages.SetGameMode(10);
    gm().stages.SetStage(30);  // the last level: six sixteen-slot groups, 35 lines and 6 base lines
    gm().SetState(StateCode::kStageAsked);
    Frames(1);
    EXPECT_EQ(Active("line16"), 35u);
    EXPECT_EQ(Active("bline"), 6u);
    // The count includes inactive copies, so an equal figure after the second set-up proves that
    // no new line was made, not merely that 35 are active.
    const int made = Copies("line16");
    EXPECT_GE(made, 35);
    gm().SetState(StateCode::kStageAsked);  // the same stage again reuses every copy
    Frames(1);
    EXPECT_EQ(Active("line16"), 35u);
    EXPECT_EQ(Copies("line16"), made);
}
