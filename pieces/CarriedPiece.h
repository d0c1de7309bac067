#pragma once
// What the four carried-piece kinds (box2Move, box4Move, box9Move, box16Move) share. A piece
// shows some slots of the player's face as squares in its line's colour; the line deals it
// (SetBoxColor, SetBox) each time it wraps, the faces read its slot flags and colour when it
// lands, and the player box marks it for the hint item. The kinds differ only by a PieceKind
// row, so the behaviour lives here once and the four named classes only pick their row.

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/obscured/ObscuredInt.h"

/// One row of the family table: how a kind of carried piece differs from the others.
struct PieceKind {
    /// Slots of the face the piece is dealt for (N); also the length of `box`.
    int slots;
    /// Square objects: one a slot, or two a slot on the two-slot kind (slot k shows squares k
    /// and k + slots).
    int squares;
    /// Leading entries of `box` that a random draw avoids.
    int avoided;
    /// SetBoxColor switches the piece object on first, and off again for black.
    bool switchesObject;
};

inline constexpr PieceKind kBox2Kind{2, 4, 2, true};
inline constexpr PieceKind kBox4Kind{4, 4, 2, false};
inline constexpr PieceKind kBox9Kind{9, 9, 2, false};
inline constexpr PieceKind kBox16Kind{16, 16, 3, false};

class CarriedPiece : public engine::Component {
  public:
    /// Largest slot count of any kind; slot numbers run from 1 to it.
    static constexpr int kMaxSlots = 16;

    // Scene references: two sprites drawn in the piece's colour, and the square objects of the
    // slots (blackOj[1] .. blackOj[16], also reachable as black01Oj ..).
    engine::GameObject* lineOutOj = nullptr;
    engine::GameObject* lineInOj = nullptr;
    std::array<engine::GameObject*, kMaxSlots + 1> blackOj{};
    engine::GameObject*& black01Oj = blackOj[1];
    engine::GameObject*& black02Oj = blackOj[2];
    engine::GameObject*& black03Oj = blackOj[3];
    engine::GameObject*& black04Oj = blackOj[4];
    engine::GameObject*& black05Oj = blackOj[5];
    engine::GameObject*& black06Oj = blackOj[6];
    engine::GameObject*& black07Oj = blackOj[7];
    engine::GameObject*& black08Oj = blackOj[8];
    engine::GameObject*& black09Oj = blackOj[9];
    engine::GameObject*& black10Oj = blackOj[10];
    engine::GameObject*& black11Oj = blackOj[11];
    engine::GameObject*& black12Oj = blackOj[12];
    engine::GameObject*& black13Oj = blackOj[13];
    engine::GameObject*& black14Oj = blackOj[14];
    engine::GameObject*& black15Oj = blackOj[15];
    engine::GameObject*& black16Oj = blackOj[16];

    /// The draws of the latest random fill that reached each entry; only ever overwritten.
    std::vector<int> box;
    /// The slot number drawn last; MarkSlot marks it.
    int boxcount = 0;

    /// 1 where the piece fills that slot: black[1] .. black[16], also black01 ...
    std::array<int, kMaxSlots + 1> black{};
    int& black01 = black[1];
    int& black02 = black[2];
    int& black03 = black[3];
    int& black04 = black[4];
    int& black05 = black[5];
    int& black06 = black[6];
    int& black07 = black[7];
    int& black08 = black[8];
    int& black09 = black[9];
    int& black10 = black[10];
    int& black11 = black[11];
    int& black12 = black[12];
    int& black13 = black[13];
    int& black14 = black[14];
    int& black15 = black[15];
    int& black16 = black[16];

    /// The colour last given to SetBoxColor; black marks a hidden, deadly piece.
    engine::Color bcolor{};
    /// Colour of each square's inner sprite while the piece is shown.
    engine::Color markColor{1, 1, 1, 0.7f};
    /// Colour of every sprite of the piece while it is hidden.
    engine::Color clearColor{0, 0, 0, 0};
    /// 1 once the hint item has marked the piece's line; hiding the piece clears it.
    engine::ObscuredInt item01;

    /// Clears the piece, then fills `count` slots: in mode 1 slots free on the face now (the
    /// fitting piece, with the hint or plain look), in any other mode random slots. Never
    /// writes the run state.
    void SetBox(int count, int mode);
    /// Gives the piece its colour; black hides it (every sprite transparent, the hint mark
    /// cleared) but keeps its slot flags.
    void SetBoxColor(engine::Color c);
    /// Shows the squares of the filled slots; never hides one.
    void SetBlackBox();

    /// This kind's row of the family table.
    const PieceKind& kind() const { return m_kind; }
    /// Squares of slot k (1-based): the first, and the second or nullptr.
    std::array<engine::GameObject*, 2> SquaresOf(int slot) const;

  protected:
    explicit CarriedPiece(const PieceKind& kind);

  private:
    /// Slot numbers in ascending order, without allocating.
    struct SlotList {
        std::array<int, kMaxSlots> slots{};
        int size = 0;
    };

    SlotList GetFreeSlots() const;
    bool PickFreeSlots(int count);
    void PickRandomSlot();
    void MarkSlot();
    void ClearSlots();
    void SetLook(bool hint);
    bool Avoided(int slot) const;

    const PieceKind& m_kind;
};
