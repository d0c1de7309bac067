#pragma once
// What sets the four player faces apart. Everything else about a face is shared (FaceSlots), so
// a face class is its row of this table plus the names of its fields.

namespace face {

struct FaceKind {
    /// Slots of the face (N): 2, 4, 9 or 16.
    int slots;
    /// Square objects that show the slots; the two-slot face shows each slot twice.
    int squares;
    /// A base-line exit empties the face only after a landing (`one` = 1).
    bool needsOne;
    /// Clear effect: the largest particle count and the start size.
    int clearParticles;
    float clearStartSize;
    /// Emptying repaints the squares with the group colour.
    bool repaintOnWhite;
    /// The base line's `lineSetC` after which one random slot is filled (0: never).
    int markAfterLineSetC;

    /// Squares per slot: slot k shows squares k, k + N, ...
    constexpr int SquaresPerSlot() const { return squares / slots; }
};

inline constexpr FaceKind kBox2{2, 4, false, 4, 1.0f, false, 0};
inline constexpr FaceKind kBox4{4, 4, true, 4, 1.0f, false, 0};
inline constexpr FaceKind kBox9{9, 9, true, 9, 0.7f, false, 4};
inline constexpr FaceKind kBox16{16, 16, true, 16, 0.5f, true, 8};

}  // namespace face
