/*
 * Deals pieces from a line at a fixed height to each of four face kinds and checks what a landing,
 * a base line's exit and a continue do to the slots, squares, sounds and run totals. Contacts go
 * straight into the face's trigger handlers, so game time passes only in SetUp and in the blink
 * test that steps it. The face's own counts and the copies in GameManager are both read, since
 * they have to agree. GameManager's fields are static and outlive a test, so the fixture resets
 * them and the cases then set their own starting values.
 */
#include "pieces/FaceRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/pieces/FaceScene.h"

using namespace StateCode;
using engine::Color;
using engine::GameObject;

namespace {

// The four faces, each landing pieces of its own kind from a line at y = 4.
template <class Case>
class FaceRules : public FaceScene {
  protected:
    using Face = typename Case::Face;
    using Piece = typename Case::Piece;
    // N counts slots, not squares. A slot may be drawn by more than one square, so loops over
    // squares use kind().squares instead.
    static constexpr int N = Case::kSlots;
    static constexpr Color kPieceColor = Color::Bytes(255, 120, 40);

    // The base SetUp must come first, because it builds the scene that controller points into.
    // SetWhite then empties the face, so the counts start at 0.
    void SetUp() override {
        FaceScene::SetUp();
        controller->BoxSetActive(Case::kFaceKind);
        line = &MakeLine<Piece>(Case::kName, 4.0f);
        face().SetWhite();
    }

    GameObject& faceObject() { return FaceObject(Case::kName); }
    Face& face() { return FaceOf<Face>(Case::kName); }
    face::FaceRules& rules() { return face().slots(); }

    // Piece k of the line, set up to fill `slots` in `color`.
    Piece& Deal(int k, std::vector<int> slots, Color color = kPieceColor) {
        // All N slots are cleared before the wanted ones are set, so a piece dealt earlier carries
        // nothing over. It is also switched on again, since a landing switches it off. A slot the
        // piece type has no field for throws in PieceSlot.
        Piece& p = PieceOf<Piece>(*line, k);
        for (int s = 1; s <= N; ++s) PieceSlot(p, s) = 0;
        for (int s : slots) PieceSlot(p, s) = 1;
        p.bcolor = color;
        p.gameObject().SetActive(true);
        return p;
    }
    // The handler is called by hand and the piece does not move, so it lands from the height of
    // its line. That is why hitY and nowpoy are expected to be 4.
    void Land(Piece& p) { face().OnTriggerEnter2D(ColliderOf(p.gameObject())); }
    void Land(int k, std::vector<int> slots, Color color = kPieceColor) {
        Land(Deal(k, std::move(slots), color));
    }
    // Every slot but the last.
    static std::vector<int> AllBut(int last) {
        // With N = 4 and last = 4 this gives 1, 2, 3; with N = 2 and last = 2 it gives just 1. One
        // more piece with the left-out slot then fills the face without an overlap.
        std::vector<int> v;
        for (int s = 1; s <= N; ++s)
            if (s != last) v.push_back(s);
        return v;
    }
    // A blinking square has a routine of its own, so this counts squares, not overlapped slots.
    int Blinks() { return face().RoutineCount("BlinkRoutine"); }

    GameObject* line = nullptr;
};

using Kinds = ::testing::Types<Box2Case, Box4Case, Box9Case, Box16Case>;
TYPED_TEST_SUITE(FaceRules, Kinds);

}  // namespace

TYPED_TEST(FaceRules, LandingTakesThePieceStopsItsLineCountsAFloorAndPublishes) {
    constexpr int N = TestFixture::N;
    GameManager::state = kEndlessPlay;
    GameManager::floor = 5;
    // No landing here writes a 7, so a flag that still reads 7 was not touched. The sixteen-slot
    // face has no flags above N, and there all of them must match the counts.
    for (int k = 1; k <= 16; ++k) GameManager::inblack[k] = 7;  // the flags above N stay
    // Two landings separate the current counts from the saved ones. Before the second, slot 1 is
    // already 1 and slot N still 0, so savedBlack must read 1 and 0 while black reads 1 and 1.
    this->Land(1, {1});
    auto& piece = this->Deal(3, {N});
    // Piece 3 stands at x = -4 + 2 * 2 = 0 and piece 1 at x = -4, so this position later tells the
    // second contact effect from the first.
    const engine::Vector3 where = piece.gameObject().transform().position();
    this->Land(piece);

    EXPECT_FALSE(piece.gameObject().activeSelf());
    EXPECT_EQ(this->rules().black[1], 1);
    EXPECT_EQ(this->rules().black[N], 1);
    EXPECT_EQ(this->rules().savedBlack[1], 1);  // the counts before this landing
    EXPECT_EQ(this->rules().savedBlack[N], 0);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(GameManager::inblack[k], k <= N ? this->rules().black[k] : 7) << k;
    EXPECT_EQ(this->face().addColor, TestFixture::kPieceColor);
    EXPECT_FLOAT_EQ(this->face().hitY, 4.0f);
    EXPECT_EQ(FaceScene::FrameOf(this->faceObject()).color, TestFixture::kPieceColor);
    // SquaresOf may yield null entries, so each one is tested before it is used.
    for (GameObject* square : this->rules().SquaresOf(N)) {
        if (!square) continue;
        EXPECT_TRUE(square->activeSelf());
        EXPECT_EQ(FaceScene::SpriteOf(square).color, TestFixture::kPieceColor);
    }
    // Both pieces came from the same line, yet passline is 1: it does not count pieces.
    EXPECT_EQ(int(this->line->template GetComponent<lineMove>()->passline), 1);
    // The check is compiled only for face types that have this member. That works because the face
    // type depends on the template parameter, so the unused branch is dropped.
    if constexpr (requires { this->face().one; }) {
        EXPECT_EQ(this->face().one, 1);
    }
    EXPECT_EQ(int(GameManager::floor), 7);
    EXPECT_EQ(this->Plays("boxTouchSE"), 2);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    EXPECT_EQ(GameManager::contiset, 0);

    // The contact effect stands where the piece was, upright, in its colour.
    GameObject* fx = nullptr;
    for (GameObject* o : this->pool->pooledObjects)
        if (o->activeSelf() && o->transform().position() == where) fx = o;
    ASSERT_NE(fx, nullptr);
    // The pooled effects are made with scale (3, 3, 1), so this holds only if the landing sets the
    // scale itself.
    EXPECT_EQ(fx->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(fx->template GetComponent<engine::ParticleSystem>()->startColor,
              TestFixture::kPieceColor);
}

TYPED_TEST(FaceRules, OverlapFailsOnceAndBlinksEverySquareOfEachOverlappedSlot) {
    GameManager::state = kStagePlay;
    GameManager::floor = 3;
    this->Land(1, {1, 2});
    this->Land(2, {1, 2});
    EXPECT_EQ(GameManager::state, kStageFail);
    // Two slots overlap in this landing, but the fail is reported once for the piece, not once for
    // each slot.
    EXPECT_EQ(GameManager::contiset, 1);
    EXPECT_FLOAT_EQ(GameManager::nowpoy, 4.0f);
    EXPECT_EQ(int(GameManager::floor), 5);  // the fatal piece counted too
    // Both overlapped slots blink with all their squares. On the two-slot face, with 2 squares to
    // a slot, that is 2 * 2 = 4 routines.
    EXPECT_EQ(this->Blinks(), 2 * this->rules().kind().SquaresPerSlot());
    EXPECT_EQ(GameManager::inblack[1], 2);
}

TYPED_TEST(FaceRules, BlackPieceFillingTheLastSlotsFailsAndStillMatches) {
    constexpr int N = TestFixture::N;
    GameManager::state = kEndlessPlay;
    this->Land(1, TestFixture::AllBut(N));
    // Slot N is still open, so there is no match yet and the mark seen later comes from the second
    // piece.
    EXPECT_FALSE(this->MatchMark().activeSelf());
    // Every slot ends at 1, so nothing overlaps and nothing blinks; the colour alone makes this
    // piece fatal. Match and fail are separate results of one landing, and both are expected.
    this->Land(2, {N}, Color::Black());
    EXPECT_EQ(GameManager::state, kEndlessFail);
    EXPECT_EQ(GameManager::contiset, 1);
    EXPECT_TRUE(this->MatchMark().activeSelf());
    EXPECT_EQ(this->Plays("matchboxSE"), 1);
    EXPECT_EQ(this->Blinks(), 0);
}

TYPED_TEST(FaceRules, BlackPieceThatAlsoOverlapsFailsOnceAndBlinksTheOverlap) {
    GameManager::state = kStagePlay;
    this->Land(1, {2});
    // Two reasons to fail meet here: the piece is black, and slot 2 goes from 1 to 2. They must
    // lead to a single fail. Slot 1 only goes from 0 to 1, so the squares of slot 2 are the ones
    // that blink.
    this->Land(2, {1, 2}, Color::Black());
    EXPECT_EQ(GameManager::state, kStageFail);
    EXPECT_EQ(GameManager::contiset, 1);
    EXPECT_FLOAT_EQ(GameManager::nowpoy, 4.0f);
    EXPECT_EQ(this->Blinks(), this->rules().kind().SquaresPerSlot());
    for (GameObject* square : this->rules().SquaresOf(2))
        if (square) {
            // The landed piece is black, with red at 0, so a red of 1 can only come from the
            // blink.
            EXPECT_EQ(FaceScene::SpriteOf(square).color.r, 1.0f);  // blinking red
        }
}

TYPED_TEST(FaceRules, FittingPieceCompletesTheFaceWithoutAFail) {
    constexpr int N = TestFixture::N;
    GameManager::state = kEndlessPlay;
    this->Land(1, TestFixture::AllBut(N));
    // The slots are the same as in the case with the black last piece, so the colour is what
    // decides between a plain match and a match with a fail.
    this->Land(2, {N});
    EXPECT_TRUE(this->MatchMark().activeSelf());
    EXPECT_EQ(this->Plays("matchboxSE"), 1);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    for (int k = 1; k <= N; ++k) EXPECT_EQ(GameManager::inblack[k], 1);
}

TYPED_TEST(FaceRules, LandingOutsidePlayCountsNothingButStillTests) {
    // Outside play a landing leaves out the floor count, the touch sound and the change of state.
    // The overlap test still runs, so slot 2 reaching 2 sets contiset and nowpoy and starts the
    // blinking.
    GameManager::state = kHome;
    GameManager::floor = 9;
    this->Land(1, {2});
    this->Land(2, {2});
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_EQ(int(GameManager::floor), 9);
    EXPECT_EQ(this->Plays("boxTouchSE"), 0);
    EXPECT_EQ(GameManager::contiset, 1);
    EXPECT_FLOAT_EQ(GameManager::nowpoy, 4.0f);
    EXPECT_GT(this->Blinks(), 0);
}

TYPED_TEST(FaceRules, ASecondFailReportedInTheFailStateLeavesItThere) {
    GameManager::state = kEndlessPlay;
    this->Land(1, {1});
    this->Land(2, {1});
    ASSERT_EQ(GameManager::state, kEndlessFail);
    // This piece is fatal on both grounds, being black and raising slot 1 to 3, but the run has
    // failed already and the state must not move again.
    this->Land(3, {1}, Color::Black());
    EXPECT_EQ(GameManager::state, kEndlessFail);
}

TYPED_TEST(FaceRules, OnlyPiecesOfItsOwnKindLand) {
    GameManager::state = kEndlessPlay;
    GameObject& stranger = this->scene->CreateObject("stranger");
    // The tag alone is not enough: this object is tagged as a piece but has no piece component. It
    // must stay switched on, since a landing would have switched it off.
    stranger.SetTag("boxAdd");
    auto& collider = stranger.template AddComponent<engine::BoxCollider2D>();
    this->face().OnTriggerEnter2D(collider);
    // A piece of the right kind on an object not tagged "boxAdd" does nothing either.
    auto& untagged = this->Deal(1, {1});
    // Here the component is right and the tag is wrong. The floor must still be at the 0 left by
    // the fixture's reset after both attempts.
    untagged.gameObject().SetTag("Untagged");
    this->Land(untagged);
    EXPECT_EQ(this->rules().black[1], 0);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(int(GameManager::floor), 0);
}

TYPED_TEST(FaceRules, NoFreeContactEffectSkipsOnlyTheEffect) {
    // A pooled object that is switched on counts as in use, so this leaves no copy to hand out.
    for (GameObject* o : this->pool->pooledObjects) o->SetActive(true);
    GameManager::state = kEndlessPlay;
    this->Land(1, {1});
    EXPECT_EQ(this->rules().black[1], 1);
    EXPECT_EQ(int(GameManager::floor), 1);
    // The pool must not grow to meet the request: it still holds the two copies it was built with.
    EXPECT_EQ(this->pool->pooledObjects.size(), 2u);
}

TYPED_TEST(FaceRules, BaseLineExitEmptiesTheFaceAfterALandingAndCounts) {
    GameManager::state = kEndlessPlay;
    GameManager::floor = 10;
    GameManager::stclear = 1;
    this->Land(1, {1, 2});
    // The overlap puts the run in its fail state, and the exit below still counts a floor and a
    // clear there.
    this->Land(2, {2});  // overlapped and blinking
    // A lineSetC of 0 asks for no random slot, so nothing is filled again after the emptying.
    GameObject& base = this->MakeBaseLine(1, 0);
    this->face().OnTriggerExit2D(FaceScene::ColliderOf(base));

    for (int k = 1; k <= TestFixture::N; ++k) EXPECT_EQ(this->rules().black[k], 0);
    for (int k = 1; k <= TestFixture::N; ++k) EXPECT_EQ(GameManager::inblack[k], 0);
    for (int i = 1; i <= this->rules().kind().squares; ++i) {
        EXPECT_FALSE(this->rules().blackOj[i]->activeSelf());
        EXPECT_EQ(FaceScene::InnerOf(this->rules().blackOj[i]).color, Color::White());
    }
    EXPECT_EQ(FaceScene::FrameOf(this->faceObject()).color, Color::White());
    EXPECT_EQ(this->Blinks(), 0);
    // The start value 10, one for each of the two landings and one for the base line make 13.
    EXPECT_EQ(int(GameManager::floor), 13);
    EXPECT_EQ(int(GameManager::stclear), 2);
    EXPECT_EQ(this->Plays("boxClearSE"), 1);
    if constexpr (requires { this->face().one; }) {
        EXPECT_EQ(this->face().one, 0);
    }

    // The clear effect bursts at the box with the face's particle count and size.
    GameObject* effect = this->face().effect;
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().position(), this->box->transform().position());
    const auto& particles = *effect->template GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles.maxParticles, this->rules().kind().clearParticles);
    EXPECT_FLOAT_EQ(particles.startSize, this->rules().kind().clearStartSize);
}

TYPED_TEST(FaceRules, BaseLineExitWithoutALandingActsOnlyOnTheTwoSlotFace) {
    GameManager::state = kEndlessPlay;
    GameManager::floor = 4;
    // Writing the count directly leaves a filled slot without a landing on record. The two-slot
    // face empties it on the exit and counts a floor, 4 to 5; the larger faces ignore the exit and
    // keep the slot.
    this->rules().black[1] = 1;  // left by MarkRandomSlot, say
    GameObject& base = this->MakeBaseLine(1, 0);
    this->face().OnTriggerExit2D(FaceScene::ColliderOf(base));
    const bool acts = TestFixture::N == 2;
    EXPECT_EQ(int(GameManager::floor), acts ? 5 : 4);
    EXPECT_EQ(this->rules().black[1], acts ? 0 : 1);
    EXPECT_EQ(this->Plays("boxClearSE"), acts ? 1 : 0);
    EXPECT_EQ(this->face().effect->activeSelf(), acts);
    // Other tags leaving the face do nothing.
    GameObject& other = this->MakeBaseLine(1, 0);
    // This object is built like the base line above and differs only in its tag, so the tag is
    // what keeps the floor unchanged.
    other.SetTag("line");
    this->face().OnTriggerExit2D(FaceScene::ColliderOf(other));
    EXPECT_EQ(int(GameManager::floor), acts ? 5 : 4);
}

TYPED_TEST(FaceRules, SetContiPutsBackTheSlotsBeforeTheFatalPiece) {
    GameManager::state = kEndlessPlay;
    this->Land(1, {1});
    // Before this piece slots 1 and 2 stand at 1 and 0, which the landing saves before it makes
    // them 2 and 1. SetConti must bring back 1 and 0, both in the face and in inblack.
    this->Land(2, {1, 2}, Color::Black());
    ASSERT_EQ(GameManager::state, kEndlessFail);
    this->face().SetConti();
    EXPECT_EQ(this->rules().black[1], 1);
    EXPECT_EQ(this->rules().black[2], 0);
    EXPECT_EQ(GameManager::inblack[1], 1);
    EXPECT_EQ(GameManager::inblack[2], 0);
    EXPECT_EQ(FaceScene::FrameOf(this->faceObject()).color, Color::White());
    EXPECT_EQ(this->Blinks(), 0);
    for (GameObject* square : this->rules().SquaresOf(1)) {
        if (!square) continue;
        EXPECT_TRUE(square->activeSelf());
        // SetConti restores counts and visibility but not the square's own colour, so slot 1 keeps
        // the black of the fatal piece. The frame and the inner sprite do go back to white.
        EXPECT_EQ(FaceScene::SpriteOf(square).color, Color::Black());  // the fatal piece's
        EXPECT_EQ(FaceScene::InnerOf(square).color, Color::White());
    }
    for (GameObject* square : this->rules().SquaresOf(2)) {
        if (square) {
            EXPECT_FALSE(square->activeSelf());
        }
    }
}

TYPED_TEST(FaceRules, SetBlackBoxShowsOnlyCountsOfOneAndNeverHides) {
    this->rules().black[1] = 1;
    this->rules().black[2] = 2;
    // Only a count of exactly 1 switches a square on. A count of 2 changes nothing, so what it
    // shows depends on whether the square was on before.
    this->face().SetBlackBox();
    EXPECT_TRUE(this->rules().SquaresOf(1)[0]->activeSelf());
    EXPECT_FALSE(this->rules().SquaresOf(2)[0]->activeSelf());
    this->rules().black[1] = 2;  // went from 1 to 2: its square stays on
    this->face().SetBlackBox();
    EXPECT_TRUE(this->rules().SquaresOf(1)[0]->activeSelf());
    // The counts are published too, even when no square changes.
    EXPECT_EQ(GameManager::inblack[1], 2);
}

// The random slot after a base line: only box9 after pattern 4 and box16 after pattern 8.
TYPED_TEST(FaceRules, BaseLineOfTheShortPatternFillsOneRandomSlot) {
    constexpr int N = TestFixture::N;
    GameManager::boxsColor = FaceScene::kGroup;
    // seen[k] tells how often slot k was drawn. Index 0 is unused because slots start at 1.
    std::vector<int> seen(N + 1, 0);
    for (int lineSetC : {0, 4, 8}) {
        // The fixture seeds the random source with a fixed value, so these forty draws are the
        // same in every run and the spread check below cannot fail by chance.
        for (int round = 0; round < 40; ++round) {
            // This stands in for a landing, without which the larger faces ignore the exit.
            if constexpr (requires { this->face().one; }) this->face().one = 1;
            // The paint is renewed each round because the sixteen-slot face changes it to the
            // group colour on emptying. This grey differs from that colour, so the check below can
            // tell which one was kept.
            this->face().SetColor(Color::Bytes(90, 90, 90));
            GameObject& base = this->MakeBaseLine(1, lineSetC);
            this->face().OnTriggerExit2D(FaceScene::ColliderOf(base));
            int filled = 0, slot = 0;
            // The exit empties the face before it marks a slot, so the slot of an earlier round is
            // gone and at most one is found.
            for (int k = 1; k <= N; ++k)
                if (this->rules().black[k] == 1) ++filled, slot = k;
            // Each of these two faces answers to one value only, 4 for nine slots and 8 for
            // sixteen. The remaining values check that nothing is filled otherwise.
            const bool marks = (N == 9 && lineSetC == 4) || (N == 16 && lineSetC == 8);
            ASSERT_EQ(filled, marks ? 1 : 0) << "lineSetC " << lineSetC;
            if (!marks) continue;
            ++seen[slot];
            EXPECT_EQ(GameManager::inblack[slot], 1);
            GameObject* square = this->rules().SquaresOf(slot)[0];
            EXPECT_TRUE(square->activeSelf());
            // box16 repaints in the group colour when emptied; box9 keeps the squares' colour.
            EXPECT_EQ(FaceScene::SpriteOf(square).color,
                      N == 16 ? FaceScene::kGroup : Color::Bytes(90, 90, 90));
            if constexpr (requires { this->face().one; }) {
                EXPECT_EQ(this->face().one, 0);
            }
        }
    }
    if (N == 9 || N == 16) {
        int distinct = 0;
        for (int k = 1; k <= N; ++k) distinct += seen[k] > 0;
        // With integer division this asks for at least 5 different slots out of nine, or at least
        // 9 out of sixteen.
        EXPECT_GT(distinct, N / 2);  // spread over the face, not one fixed slot
    }
}

TYPED_TEST(FaceRules, SetWhiteRepaintsOnlyTheSixteenSlotFaceInTheGroupColour) {
    GameManager::boxsColor = FaceScene::kGroup;
    this->face().SetColor(Color::Red());
    this->face().SetWhite();
    const Color expected = TestFixture::N == 16 ? FaceScene::kGroup : Color::Red();
    for (int i = 1; i <= this->rules().kind().squares; ++i)
        EXPECT_EQ(FaceScene::SpriteOf(this->rules().blackOj[i]).color, expected);
}

namespace {
using BlinkTest = FaceScene;
}

// One square from alpha 1 with the step at 0: the written alphas over 15 steps of 0.05 s.
TEST_F(BlinkTest, OneSquareBlinksThroughItsFourteenStepCycle) {
    controller->BoxSetActive(2);
    auto& face = FaceOf<box4>("box4");
    GameObject& line = MakeLine<box4Move>("box4", 4.0f);
    GameManager::state = kEndlessPlay;
    // Both pieces carry slot 3. White keeps the colour rule out of it, so only the overlap is
    // fatal, and its alpha of 1 is where the blink starts.
    auto land = [&](int k) {
        auto& p = PieceOf<box4Move>(line, k);
        p.black03 = 1;
        p.bcolor = Color::White();
        face.OnTriggerEnter2D(ColliderOf(p.gameObject()));
    };
    land(1);
    land(2);  // slot 3 overlapped: its blink's first step runs at once
    auto& sprite = SpriteOf(face.black03Oj);
    // The repeated -0.2 and 1.0 are the turns. There the step changes by 0.2 and passes through 0
    // on its way to the other sign, so the alpha stands still once before it runs back.
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, -0.2f, -0.2f, 0.0f,
                              0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f,  0.8f};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(sprite.color.a, expected[i], 1e-5f);
        EXPECT_EQ(sprite.color.r, 1.0f);
        EXPECT_EQ(sprite.color.g, 0.0f);
        EXPECT_EQ(InnerOf(face.black03Oj).color, sprite.color);
        // Time moves on after the checks, because the landing has already written the first value;
        // each further 0.05 s writes the next one.
        game.Step(0.05f);
    }
    // The near-zero values are just above 0, so they read as neither end.
    face.SetWhite();
    EXPECT_EQ(face.RoutineCount("BlinkRoutine"), 0);
}

TEST_F(BlinkTest, SquaresOfOneFaceShareTheirStep) {
    controller->BoxSetActive(1);
    auto& face = FaceOf<box2>("box2");
    GameObject& line = MakeLine<box2Move>("box2", 4.0f);
    GameManager::state = kEndlessPlay;
    for (int k = 1; k <= 2; ++k) {
        auto& p = PieceOf<box2Move>(line, k);
        p.black01 = 1;
        p.bcolor = Color::White();
        face.OnTriggerEnter2D(ColliderOf(p.gameObject()));
    }
    // Two routines (squares 1 and 3) started at alpha 1: each moves the shared step once.
    EXPECT_EQ(face.RoutineCount("BlinkRoutine"), 2);
    // The first routine takes the step from 0 to -0.2 and square 1 from 1 to 0.8. The second finds
    // -0.2, takes it to -0.4 and brings square 3 from 1 to 0.6. With a step of its own, square 3
    // would be at 0.8 as well.
    EXPECT_NEAR(face.blinkStep, -0.4f, 1e-6f);
    EXPECT_NEAR(SpriteOf(face.black01Oj).color.a, 0.8f, 1e-6f);
    EXPECT_NEAR(SpriteOf(face.black03Oj).color.a, 0.6f, 1e-6f);
    // Emptying stops them but keeps the step for the next fail.
    face.SetWhite();
    EXPECT_NEAR(face.blinkStep, -0.4f, 1e-6f);
}
