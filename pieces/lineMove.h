#pragma once
// A sliding line: the band the player's box jumps into. It carries four pieces that slide
// sideways in a ring (a piece leaving one side comes back on the other, newly dealt); when a
// piece lands on the face the line stops, its other pieces drop away and its timer bar
// shrinks; once the bar has run out the line switches itself off, failing the run when the box
// still stands on it. Lines are pooled: a generator calls Reset, sets lineSpeed,
// lineScaleSpeed, bcount and lineboxColor, then switches the line on.

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/obscured/ObscuredFloat.h"
#include "platform/obscured/ObscuredInt.h"

class CarriedPiece;
class onLine;

class lineMove : public engine::Component {
  public:
    /// 1 once a piece of this line has landed (NotMove); 0 after Reset.
    engine::ObscuredInt passline;
    /// The four pieces, the line object's children 2 to 5; set by the scene.
    engine::GameObject* box01 = nullptr;
    engine::GameObject* box02 = nullptr;
    engine::GameObject* box03 = nullptr;
    engine::GameObject* box04 = nullptr;
    /// The timer bar (full: scale (30, 1, 1)) and its thinner twin (full: (30, 0.3, 1)).
    engine::GameObject* line = nullptr;
    engine::GameObject* line2 = nullptr;
    /// Switched on when a piece lands; it ends itself.
    engine::GameObject* lineFx = nullptr;
    /// Slide speed in world units a second; the sign is the direction (+ to the right).
    engine::ObscuredFloat lineSpeed;
    /// Shrink speed of the bar in x-scale units a second.
    engine::ObscuredFloat lineScaleSpeed;
    /// A piece wraps once its x in the line's space passes ±limitpox; a scene value.
    float limitpox = 4.0f;
    /// Slots each newly dealt piece fills.
    int bcount = 1;
    /// The bar's width while the bar routine runs.
    float lineScaleX = 0.0f;
    /// The line's tag, cached before its first frame.
    std::string lineTag;
    /// The colour each newly dealt piece gets.
    engine::Color lineboxColor{};
    /// Entries 1 to 4: the deal mode of pieces 1 to 4, a shuffle of 1..4 kept for the life of
    /// the pooled object (exactly one piece is dealt to fit the face).
    std::array<int, 100> boxOrder{};
    /// True while the bar is meant to run.
    bool lineScaleOn = false;

    /// Enabled (every reuse from the pool): starts the slide.
    void OnEnable() override;
    /// Once in the pooled object's life: caches the tag and shuffles the deal modes.
    void Start() override;

    /// Makes the line as new: pieces hidden and black, back in place as untouched triggers,
    /// bars full, the box marker cleared, passline 0. Starts and stops no routine and deals no
    /// piece; callable on a switched-off line.
    void Reset();
    /// A piece has landed: stop sliding, start the bar, drop the other pieces.
    void NotMove();
    /// Freezes the bar whether or not a piece has landed.
    void StopLineA();
    /// Restarts the bar if a piece has landed (a second running bar shrinks it twice as fast).
    void GoLine();
    /// Freezes the bar if a piece has landed.
    void StopLine();
    /// The names the bar and slide routines run under.
    static constexpr std::string_view kLineScaleRoutine = "LineScale";
    static constexpr std::string_view kMoveBoxesRoutine = "MoveBoxes";
    /// The bar routine, started by the name kLineScaleRoutine.
    engine::Routine LineScale();
    /// The slide routine, started by the name kMoveBoxesRoutine (on enabling, and by the
    /// continue).
    engine::Routine MoveBoxes();

    /// Piece k (1..4), or nullptr.
    engine::GameObject* Piece(int k) const;
    /// The box marker below the line, or nullptr.
    onLine* Marker() const;

  private:
    void ShuffleOrder(int n);
    void HideBoxes();
    void DealPiece(int k);
    /// The piece component of piece k for the line kind `tag`, or nullptr for other tags.
    CarriedPiece* PieceComponent(int k, const std::string& tag) const;
    void SetPieceBodies(bool trigger, float gravityScale, bool stop);
    void SetBars(float width);
};
