#pragma once
// The rules every player face follows, held by each of the four face components (box2, box4,
// box9, box16) and driven by its row of the FaceKind table: landing a carried piece, the
// overlap, black and match tests, emptying at a base line, the continue's restore, publishing
// the slots into the run state and blinking failed squares.
//
// Slots and squares are indexed from 1 (index 0 unused), as the slot flags of the run state
// are; the face classes name them (black01, black01Oj, ...) as references into these arrays.
// A face never calls the game manager: it reads and writes the run state only.

#include <array>

#include "pieces/FaceKind.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace engine {
class Component;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace face {

/// What a face reads from a carried piece: its slot flags (1 where it fills slot k) and colour.
struct PieceSlots {
    std::array<int, 17> black{};
    engine::Color bcolor;
};

/// Reads the slot fields black01 .. of a carried piece of any of the four kinds.
template <class Piece>
PieceSlots ReadPiece(const Piece& p) {
    PieceSlots s;
    s.bcolor = p.bcolor;
    s.black[1] = p.black01;
    s.black[2] = p.black02;
    if constexpr (requires { p.black03; }) {
        s.black[3] = p.black03;
        s.black[4] = p.black04;
    }
    if constexpr (requires { p.black05; }) {
        s.black[5] = p.black05;
        s.black[6] = p.black06;
        s.black[7] = p.black07;
        s.black[8] = p.black08;
        s.black[9] = p.black09;
    }
    if constexpr (requires { p.black10; }) {
        s.black[10] = p.black10;
        s.black[11] = p.black11;
        s.black[12] = p.black12;
        s.black[13] = p.black13;
        s.black[14] = p.black14;
        s.black[15] = p.black15;
        s.black[16] = p.black16;
    }
    return s;
}

class FaceRules {
  public:
    /// `owner` is the face component: its object is the face, its routines blink the squares.
    FaceRules(engine::Component& owner, const FaceKind& kind) : m_owner(owner), m_kind(kind) {}
    FaceRules(const FaceRules&) = delete;
    FaceRules& operator=(const FaceRules&) = delete;

    /// The face's row of the family table.
    const FaceKind& kind() const { return m_kind; }

    // The face's fields, named by the face classes.
    std::array<int, 17> black{};                    ///< slot counts since the face was last emptied
    std::array<int, 17> savedBlack{};               ///< slot counts just before the latest landing
    std::array<engine::GameObject*, 17> blackOj{};  ///< the squares, set by the scene
    engine::GameObject* effect = nullptr;           ///< the clear effect, set by the scene
    int one = 0;                                    ///< a piece landed since the last base line
    engine::Color addColor;                         ///< colour of the latest piece
    float hitY = 0;                                 ///< height of the latest piece's line
    float blinkAlpha = 0;                           ///< alpha the last blink step read
    float blinkStep = 0;                            ///< what a blink step adds; never reset

    /// A carried piece entered the face's trigger (its object is tagged "boxAdd"); `piece` was
    /// read from it before this call. Switches the piece off, stops its line and runs the tests.
    void Land(engine::GameObject& pieceObject, const PieceSlots& piece);
    /// A base line's collider stopped touching the face's trigger. On faces that need it, acts
    /// only while `one` is 1.
    void LeaveBaseLine(int lineSetC);

    /// Empties the face: white frame and inner sprites, counts 0, squares hidden, blinking
    /// stopped, slots published. Never touches `one`, `addColor`, `hitY` or the saved counts.
    void SetWhite();
    /// After a continue: the slots held before the fatal piece, in its colour, frame white.
    void SetConti();
    /// Paints every square's own sprite (not the inner ones).
    void SetColor(engine::Color c);
    /// Shows the squares of slots whose count is exactly 1 (never hides one), then publishes.
    void SetBlackBox();
    /// Fills one random slot of the emptied face.
    void MarkRandomSlot();

    /// The square objects of slot k (two on the two-slot face), nullptr where none is set.
    std::array<engine::GameObject*, 2> SquaresOf(int slot) const;

  private:
    void SaveSlots();
    void RestoreSlots();
    void PublishSlots();
    void CheckOverlap();
    void CheckMatch();
    void ContactEffect(engine::Vector3 where);
    void ClearEffect();
    void Fail();
    engine::SpriteRenderer* Frame() const;
    engine::Routine BlinkRoutine(engine::GameObject* square);

    engine::Component& m_owner;
    const FaceKind& m_kind;
};

}  // namespace face
