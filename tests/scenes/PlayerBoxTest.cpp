/*
 * Tests the player's box with real physics steps: jumping through a line, taking its piece,
 * landing, and changing face at a base line. The first group uses a small hand-built scene in
 * which a jump is a force applied straight to the body, and also checks the box's child order and
 * colliders. The second group loads the whole game scene and goes through its own state changes
 * and touch input. In both, GameManager::online tells whether the box stands on a surface: a jump
 * clears it and a landing sets it again.
 */
#include "scenes/PlayerBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "scenes/LineTemplates.h"
#include "tests/pieces/FaceScene.h"
#include "tests/support/SceneFixture.h"

using namespace StateCode;
using engine::GameObject;

namespace {

// The box as it jumps between lines 2 units apart, each landing surface's top 0.6 under its line.
class PlayerBoxJump : public FaceScene {
  protected:
    // Does by hand what a touch does in play: online is cleared before the push, so that a later 1
    // can only come from a landing.
    void Jump() {
        GameManager::online = 0;
        box->GetComponent<engine::Rigidbody2D>()->AddForce(GameManager::kJumpForce);
    }
    // Steps `frames`, returning the highest the box got.
    float Fly(int frames) {
        // The starting height counts too, so the result is not below it even if the box only
        // falls.
        float top = box->transform().position().y;
        for (int i = 0; i < frames; ++i) {
            Step();
            top = std::max(top, box->transform().position().y);
        }
        return top;
    }
};

// Squares of each face, as the pieces number the slots.
struct FaceLayout {
    const char* name;
    int squares;
};

}  // namespace

TEST_F(PlayerBoxJump, OneJumpLandsOnTheNextLineAndTakesOnlyItsPiece) {
    GameObject& first = MakeLine<box2Move>("box2", 0.0f);
    GameObject& second = MakeLine<box2Move>("box2", 2.0f);
    // Piece 3 is the one in the box's path at x = 0. Filling only its slot 1 lets the face's
    // black01 show that this piece was taken.
    PieceOf<box2Move>(first, 3).black01 = 1;
    PieceOf<box2Move>(first, 3).bcolor = engine::Color::Bytes(255, 0, 120);
    Step(30);  // settles on the first platform
    // The box starts one jump below the first line, so it comes to rest at -2, then 0, then 2,
    // rising by the spacing of the lines.
    EXPECT_NEAR(box->transform().position().y, -2.0f, 0.05f);

    Jump();
    const float top = Fly(90);
    EXPECT_GT(top, 0.1f);  // the trigger cleared the surface before falling back onto it
    EXPECT_LT(top, 0.8f);  // and the face never reached the next line's pieces
    EXPECT_NEAR(box->transform().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-4f);
    EXPECT_EQ(GameManager::online, 1);
    EXPECT_EQ(FaceOf<box2>("box2").black01, 1);
    // Child 4 is piece 3, as the two line parts come before the pieces. It is switched off on the
    // line passed, while its counterpart on the next line must stay on.
    EXPECT_FALSE(first.GetChild(4)->activeSelf());
    EXPECT_EQ(int(first.GetComponent<lineMove>()->passline), 1);
    EXPECT_EQ(int(second.GetComponent<lineMove>()->passline), 0);
    EXPECT_TRUE(second.GetChild(4)->activeSelf());

    // In the air the box may not jump again: online comes back only on landing.
    Jump();
    Step(5);
    // Checked after only 5 frames, while the box is still in flight, so the 1 left by the previous
    // landing cannot hide a missing change.
    EXPECT_EQ(GameManager::online, 0);
    Fly(90);
    EXPECT_NEAR(box->transform().position().y, 2.0f, 0.05f);
    EXPECT_EQ(GameManager::online, 1);
}

TEST_F(PlayerBoxJump, JumpingOntoABaseLineEmptiesTheFaceAndShowsTheNextOne) {
    GameObject& first = MakeLine<box2Move>("box2", 0.0f);
    PieceOf<box2Move>(first, 3).black01 = 1;
    PieceOf<box2Move>(first, 3).bcolor = engine::Color::Bytes(255, 0, 120);
    GameObject& bline = scene->Instantiate(BaseLineTemplate());
    bline.transform().SetPosition({0, 2, 0});
    auto& base = *bline.GetComponentInChildren<baseline>(true);
    // Position and lineSet are given before SetActive(true), so they are in place for whatever the
    // line does when it is switched on.
    base.lineSet = 2;
    bline.SetActive(true);
    // This scene does not go through the run's start, so the play state and the first floor are
    // set by hand before any landing can be counted.
    GameManager::state = kEndlessPlay;
    GameManager::floor = 1;
    Step(30);
    Jump();
    Fly(90);
    ASSERT_EQ(FaceOf<box2>("box2").black01, 1);
    // The ordinary line has already raised the floor from 1 to 2; checking it here leaves exactly
    // one step, to 3, for the base line.
    ASSERT_EQ(int(GameManager::floor), 2);

    Jump();
    Fly(90);
    EXPECT_NEAR(box->transform().position().y, 2.0f, 0.05f);
    EXPECT_EQ(GameManager::online, 1);
    EXPECT_EQ(controller->lastLine, base.GetComponent<engine::Collider2D>());
    // The face left the base line's collider while it was still the one shown.
    EXPECT_EQ(FaceOf<box2>("box2").black01, 0);
    EXPECT_EQ(int(GameManager::floor), 3);
    EXPECT_EQ(int(GameManager::stclear), 1);
    EXPECT_EQ(Plays("boxClearSE"), 1);
    EXPECT_FALSE(FaceObject("box2").activeSelf());
    EXPECT_TRUE(FaceObject("box4").activeSelf());
    EXPECT_EQ(GameManager::state, kEndlessPlay);
}

TEST_F(PlayerBoxJump, BoxIsBuiltAsTheFacesAndTheRunFlowExpect) {
    EXPECT_EQ(box->tag(), "box");
    int triggers = 0, solids = 0;
    // Only colliders on the box object itself are counted; those of the faces sit on its children
    // and are checked separately below.
    for (const auto& c : box->components())
        if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get()))
            (collider->isTrigger() ? triggers : solids) += 1;
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(solids, 1);
    const FaceLayout faces[] = {{"box2", 4}, {"box4", 4}, {"box9", 9}, {"box16", 16}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(faces[i].name);
        // The index is part of the contract: children 0 to 3 are the faces from box2 to box16,
        // with the tail at 4 and the match mark at 6.
        GameObject& face = *box->GetChild(i);
        EXPECT_EQ(face.name(), faces[i].name);
        ASSERT_NE(face.GetChild(2), nullptr);
        EXPECT_NE(face.GetChild(2)->GetComponent<engine::SpriteRenderer>(), nullptr);
        auto* trigger = face.GetComponent<engine::Collider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        // Every square of the face is set, with an inner sprite; none past the last.
        face::FaceRules* rules = nullptr;
        // The four face types are separate components that all expose their squares through
        // slots(), so whichever one is present supplies the rules; if none is, the pointer stays
        // null and the assertion stops the test.
        if (auto* f = face.GetComponent<box2>()) rules = &f->slots();
        if (auto* f = face.GetComponent<box4>()) rules = &f->slots();
        if (auto* f = face.GetComponent<box9>()) rules = &f->slots();
        if (auto* f = face.GetComponent<box16>()) rules = &f->slots();
        ASSERT_NE(rules, nullptr);
        // All 16 entries are visited for every face: box9 must have 1 to 9 set and 10 to 16 null,
        // so code can tell an unused slot by its null.
        for (int k = 1; k <= 16; ++k) {
            GameObject* square = rules->blackOj[static_cast<std::size_t>(k)];
            if (k > faces[i].squares) {
                EXPECT_EQ(square, nullptr) << k;
                continue;
            }
            ASSERT_NE(square, nullptr) << k;
            EXPECT_NE(square->GetComponent<engine::SpriteRenderer>(), nullptr);
            EXPECT_NE(InnerOf(square).gameObject().parent(), nullptr);
        }
        ASSERT_NE(rules->effect, nullptr);
        EXPECT_NE(rules->effect->GetComponent<engine::ParticleSystem>(), nullptr);
        EXPECT_FALSE(rules->effect->activeSelf());
    }
    EXPECT_EQ(box->GetChild(4)->name(), "boxTail");
    EXPECT_EQ(box->GetChild(6)->name(), "matchMark");
    EXPECT_FALSE(MatchMark().activeSelf());
}

TEST_F(PlayerBoxJump, MatchMarkAndClearEffectSwitchThemselvesOffWhenSpent) {
    MatchMark().SetActive(true);
    GameObject* effect = FaceOf<box2>("box2").effect;
    effect->SetActive(true);
    // Nothing in the test switches them off; 120 steps give both effects time to run out and do so
    // themselves.
    Step(120);
    EXPECT_FALSE(MatchMark().activeSelf());
    EXPECT_FALSE(effect->activeSelf());
}

namespace {

// The box in the scene "game".
class PlayerBoxInGame : public SceneFixture {
  protected:
    void SetUp() override {
        // Run state is static and outlives a scene, so it is reset before loading; otherwise
        // start-up would see values from an earlier test.
        RunState::ResetToClassSetUp();
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
    }
    // Finds inactive objects as well, which the hidden faces need. The name must exist in the
    // scene, as the result is dereferenced at once.
    GameObject& Object(const char* name) { return *Scene().FindIncludingInactive(name); }
};

}  // namespace

TEST_F(PlayerBoxInGame, GoingHomeEmptiesEveryFaceAndShowsTheTwoSlotOne) {
    auto& f9 = *Object("box9").GetComponent<box9>();
    // Each kind of leftover is planted by hand: a slot value, the one counter, a visible square
    // and a tinted sprite. Going home has to clear them all, on a face other than the one it ends
    // up showing.
    f9.black03 = 2;
    f9.one = 1;
    f9.slots().blackOj[3]->SetActive(true);
    Object("box9").GetChild(2)->GetComponent<engine::SpriteRenderer>()->color =
        engine::Color::Red();
    Scene().Find("GameManager")->GetComponent<GameManager>()->GoHome();
    EXPECT_EQ(f9.black03, 0);
    EXPECT_EQ(f9.one, 0);
    EXPECT_FALSE(f9.slots().blackOj[3]->activeSelf());
    EXPECT_EQ(Object("box9").GetChild(2)->GetComponent<engine::SpriteRenderer>()->color,
              engine::Color::White());
    EXPECT_TRUE(IsActive("box2"));
    EXPECT_FALSE(IsActive("box9"));
}

TEST_F(PlayerBoxInGame, FirstJumpOfAnEndlessRunLandsOnTheFirstLine) {
    Scene().Find("GameManager")->GetComponent<GameManager>()->SetState(kEndlessAsked);
    // Waits out the count-down. The cap of 400 frames ends the loop if play does not begin, and
    // the assertion after it then reports the state reached.
    for (int i = 0; i < 400 && GameManager::state != kEndlessPlay; ++i) Frames(1);
    ASSERT_EQ(GameManager::state, kEndlessPlay);
    ASSERT_TRUE(Touch());
    EXPECT_EQ(GameManager::online, 0);
    Frames(90);
    GameObject& box = Object("boxMove");
    EXPECT_NEAR(box.transform().position().y, 0.0f, 0.1f);
    EXPECT_EQ(GameManager::online, 1);
}
