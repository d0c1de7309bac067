#pragma once
// The piece carried by the lines of the 9-slot face.

#include "pieces/CarriedPiece.h"

class box9Move : public CarriedPiece {
  public:
    /// Built by the line templates; the line deals it when it wraps.
    box9Move() : CarriedPiece(kBox9Kind) {}
};
