#pragma once
// The piece carried by the lines of the 16-slot face.

#include "pieces/CarriedPiece.h"

class box16Move : public CarriedPiece {
  public:
    /// Built by the line templates; the line deals it when it wraps.
    box16Move() : CarriedPiece(kBox16Kind) {}
};
