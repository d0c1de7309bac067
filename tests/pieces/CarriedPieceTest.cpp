/*
 * Checks how a carried piece is dealt its filled slots and how it shows them. SetBox takes a count
 * and a mode: mode 1 fits the piece to the free slots of the face in RunState::inblack, and modes
 * 2 to 4 deal at random. The result is read back from the slot flags in black and from the squares
 * switched on for them. SetBoxColor is tested apart from the dealing, as it changes the look and
 * must leave the flags alone. Random deals are repeated many times and judged by rules that hold
 * for any outcome.
 */
#include "pieces/CarriedPiece.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/pieces/LineScene.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kKinds[] = {2, 4, 9, 16};

// One copy of each line template; the pieces are taken from them, never switched on.
class CarriedPieceTest : public LineScene {
  protected:
    // The order of the templates is the order Piece() counts on when it picks from copies, so the
    // two must change together.
    void SetUp() override {
        LineScene::SetUp();
        Load({LineTemplate(2), LineTemplate(4), LineTemplate(9), LineTemplate(16)});
    }
    // Turns a slot count into the position of its template, so 9 gives copy 2. Any count other
    // than 2, 4 or 9 ends up at the 16-slot copy.
    CarriedPiece& Piece(int slots, int k = 1) {
        const std::size_t i = slots == 2 ? 0 : slots == 4 ? 1 : slots == 9 ? 2 : 3;
        return PieceOf(*copies[i]->GetComponent<lineMove>(), k);
    }
    // Counts filled slots, not squares shown, since a slot may have more than one square. Slots
    // are numbered from 1.
    static int Marked(const CarriedPiece& p) {
        int n = 0;
        for (int k = 1; k <= p.kind().slots; ++k) n += p.black[k];
        return n;
    }
    static Color ColorOf(const GameObject* o) {
        return o->GetComponent<engine::SpriteRenderer>()->color;
    }
    // Marks the face slots from first to last as filled, both ends included.
    static void FillFace(int from, int to) {
        for (int k = from; k <= to; ++k) RunState::inblack[k] = 1;
    }
};

}  // namespace

TEST_F(CarriedPieceTest, FittingPieceCoversOnlyTheFreeFaceSlots) {
    // Only slots 15 and 16 stay free, and two cells are asked for, so the fitting deal has a
    // single possible result.
    FillFace(1, 14);
    CarriedPiece& p = Piece(16);
    p.SetBox(2, 1);
    for (int k = 1; k <= 16; ++k) {
        const bool expected = k >= 15;
        EXPECT_EQ(p.black[k], expected ? 1 : 0) << "slot " << k;
        EXPECT_EQ(p.blackOj[k]->activeSelf(), expected) << "square " << k;
    }
}

TEST_F(CarriedPieceTest, FittingPieceWithTooFewFreeSlotsIsDealtAtRandom) {
    // Three cells are asked for but only slots 15 and 16 are free, so mode 1 cannot fit them.
    FillFace(1, 14);
    CarriedPiece& p = Piece(16);
    p.item01 = 1;
    bool coveredAFilledSlot = false;
    for (int deal = 0; deal < 30; ++deal) {
        p.SetBox(3, 1);
        // Three random draws, the first three of a fill always different.
        EXPECT_EQ(Marked(p), 3);
        for (int k = 1; k <= 14; ++k) coveredAFilledSlot |= p.black[k] == 1;
    }
    // This does not depend on luck: three different slots with only two free ones must cover a
    // filled slot in every deal.
    EXPECT_TRUE(coveredAFilledSlot);
    // The look still follows the hint mark.
    EXPECT_EQ(p.gameObject().GetChild(0)->transform().localScale(), (Vector3{1.6f, 1.3f, 1}));
}

TEST_F(CarriedPieceTest, ShownSquaresAreExactlyTheFilledSlotsAfterEveryDeal) {
    for (int slots : kKinds) {
        CarriedPiece& p = Piece(slots);
        for (int deal = 0; deal < 60; ++deal) {
            for (int k = 1; k <= 16; ++k) RunState::inblack[k] = engine::Random::Int(0, 1);
            const int mode = 1 + deal % 4;
            // The two-slot piece gets 0 or 1 cells, the others up to half their slots: 0 to 2 of
            // 4, 0 to 4 of 9, 0 to 8 of 16.
            const int count = slots == 2 ? deal % 2 : deal % (slots / 2 + 1);
            p.SetBox(count, mode);
            for (int k = 1; k <= slots; ++k) {
                for (GameObject* square : p.SquaresOf(k)) {
                    // An entry of SquaresOf may be null, so it is skipped before use.
                    if (!square) continue;
                    EXPECT_EQ(square->activeSelf(), p.black[k] == 1)
                        << slots << "-slot piece, slot " << k << ", mode " << mode;
                }
            }
            if (mode == 1 && count <= slots) {
                int free = 0;
                for (int k = 1; k <= slots; ++k) free += RunState::inblack[k] == 0;
                // With fewer free slots than cells the deal falls back to random and may cover
                // filled ones, so the rule is checked only when the cells fit.
                if (free >= count) {
                    // A fitting deal never covers a filled slot.
                    for (int k = 1; k <= slots; ++k) {
                        if (p.black[k] == 1) {
                            EXPECT_EQ(RunState::inblack[k], 0) << slots << "/" << k;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(CarriedPieceTest, TwoSlotPieceShowsBothSquaresOfItsSlot) {
    CarriedPiece& p = Piece(2);
    // With slot 1 filled the one cell has to go to slot 2, which is shown by squares 2 and 4;
    // squares 1 and 3 belong to slot 1.
    RunState::inblack[1] = 1;
    p.SetBox(1, 1);
    EXPECT_EQ(p.black02, 1);
    EXPECT_FALSE(p.black01Oj->activeSelf());
    EXPECT_TRUE(p.black02Oj->activeSelf());
    EXPECT_FALSE(p.black03Oj->activeSelf());
    EXPECT_TRUE(p.black04Oj->activeSelf());
}

TEST_F(CarriedPieceTest, RandomTwoSlotPieceAlternatesItsSlot) {
    CarriedPiece& p = Piece(2);
    p.SetBox(1, 2);
    // One of the two slots is always the marked one, so a single number tells which, and each
    // later deal must flip it.
    int last = p.black01 ? 1 : 2;
    EXPECT_EQ(Marked(p), 1);
    for (int deal = 0; deal < 20; ++deal) {
        p.SetBox(1, 3);
        const int now = p.black01 ? 1 : 2;
        EXPECT_NE(now, last) << "deal " << deal;
        last = now;
    }
}

TEST_F(CarriedPieceTest, RandomFourSlotPieceNeverRepeatsItsLastSlot) {
    CarriedPiece& p = Piece(4);
    // Slots count from 1, so 0 stands for no earlier deal and cannot clash with the first one.
    int last = 0;
    for (int deal = 0; deal < 100; ++deal) {
        p.SetBox(1, 4);
        ASSERT_EQ(Marked(p), 1);
        EXPECT_NE(p.boxcount, last);
        last = p.boxcount;
    }
}

TEST_F(CarriedPieceTest, FirstDrawsOfARandomFillDiffer) {
    CarriedPiece& nine = Piece(9);
    CarriedPiece& sixteen = Piece(16);
    bool nineShowedFewer = false;
    for (int deal = 0; deal < 300; ++deal) {
        nine.SetBox(6, 2);
        EXPECT_NE(nine.box[0], nine.box[1]);
        // Six draws can mark fewer than six slots: 3, 7, 5, 5, 1, 2 would mark five. One such deal
        // among the 300 is enough.
        nineShowedFewer |= Marked(nine) < 6;
        sixteen.SetBox(6, 2);
        std::set<int> first{sixteen.box[0], sixteen.box[1], sixteen.box[2]};
        // A set drops duplicates, so a size of 3 means the first three draws all differ.
        EXPECT_EQ(first.size(), 3u);
    }
    // Later draws avoid only the first ones, so a slot drawn twice shows once.
    EXPECT_TRUE(nineShowedFewer);
}

TEST_F(CarriedPieceTest, BlackHidesEverySpriteButKeepsTheSlots) {
    for (int slots : kKinds) {
        CarriedPiece& p = Piece(slots);
        // A real colour comes first, so that turning black has something to hide.
        p.SetBoxColor(Color::Bytes(231, 52, 106));
        p.SetBox(1, 2);
        // A copy of the flags, taken before the colour change to compare with afterwards.
        const auto flags = p.black;
        // Set by hand so that the check below can see black clear it.
        p.item01 = 1;
        p.SetBoxColor(Color::Black());
        EXPECT_EQ(p.bcolor, Color::Black());
        EXPECT_EQ(int(p.item01), 0);
        EXPECT_EQ(p.black, flags);
        EXPECT_EQ(ColorOf(p.gameObject().GetChild(1)), Color::Clear()) << slots;
        EXPECT_EQ(ColorOf(p.lineInOj), Color::Clear());
        EXPECT_EQ(ColorOf(p.lineOutOj), Color::Clear());
        for (int i = 1; i <= p.kind().squares; ++i) {
            EXPECT_EQ(ColorOf(p.blackOj[i]), Color::Clear());
            EXPECT_EQ(ColorOf(p.blackOj[i]->GetChild(0)), Color::Clear());
        }
        // Only the two-slot kind switches its object.
        EXPECT_EQ(p.gameObject().activeSelf(), slots != 2) << slots;
    }
}

TEST_F(CarriedPieceTest, ColourShowsThePieceInIt) {
    const Color green = Color::Bytes(132, 194, 85);
    for (int slots : kKinds) {
        CarriedPiece& p = Piece(slots);
        // Starts from the hidden state, so the colour has to bring back both the sprites and the
        // two-slot piece's switched-off object.
        p.SetBoxColor(Color::Black());
        p.SetBoxColor(green);
        EXPECT_EQ(p.bcolor, green);
        EXPECT_TRUE(p.gameObject().activeSelf()) << slots;
        EXPECT_EQ(ColorOf(p.gameObject().GetChild(1)), Color::White());
        EXPECT_EQ(ColorOf(p.lineInOj), green);
        EXPECT_EQ(ColorOf(p.lineOutOj), green);
        for (int i = 1; i <= p.kind().squares; ++i) {
            EXPECT_EQ(ColorOf(p.blackOj[i]), green);
            // The mark on each square keeps a colour of its own instead of taking the piece's.
            EXPECT_EQ(ColorOf(p.blackOj[i]->GetChild(0)), p.markColor);
        }
    }
}

TEST_F(CarriedPieceTest, OnlyAFittingDealSetsTheLook) {
    CarriedPiece& p = Piece(9);
    GameObject& outer = *p.gameObject().GetChild(0);
    GameObject& squares = *p.gameObject().GetChild(2);
    // The hint mark must be set before the deal, because the look is worked out inside SetBox.
    p.item01 = 1;
    p.SetBox(1, 1);
    EXPECT_EQ(outer.transform().localScale(), (Vector3{1.6f, 1.3f, 1}));
    EXPECT_EQ(outer.transform().localPosition(), (Vector3{0, 0.24f, 0}));
    EXPECT_EQ(squares.transform().localScale(), (Vector3{1.2f, 1.1f, 1}));
    EXPECT_EQ(squares.transform().localPosition(), (Vector3{0, 0.1f, 0}));
    p.item01 = 0;
    for (int mode : {2, 3, 4}) p.SetBox(1, mode);
    // The mark is already cleared, yet the enlarged look stays through modes 2 to 4; only the next
    // mode 1 deal puts it back to normal size.
    EXPECT_EQ(outer.transform().localScale(), (Vector3{1.6f, 1.3f, 1}));
    p.SetBox(1, 1);
    EXPECT_EQ(outer.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(squares.transform().localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(CarriedPieceTest, CountZeroShowsNoSquareInAnyMode) {
    for (int slots : kKinds) {
        CarriedPiece& p = Piece(slots);
        for (int mode = 1; mode <= 4; ++mode) {
            p.SetBox(0, mode);
            EXPECT_EQ(Marked(p), 0);
            // Goes by the number of squares, not slots, because the two-slot piece has more
            // squares than slots.
            for (int i = 1; i <= p.kind().squares; ++i) EXPECT_FALSE(p.blackOj[i]->activeSelf());
        }
    }
}
