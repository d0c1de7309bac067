#pragma once
// The piece carried by the lines of the 4-slot face.

#include "pieces/CarriedPiece.h"

class box4Move : public CarriedPiece {
  public:
    /// Built by the line templates; the line deals it when it wraps.
    box4Move() : CarriedPiece(kBox4Kind) {}
    /// The colour sprites, as this kind names them.
    engine::GameObject*& lineIn = lineInOj;
    engine::GameObject*& lineOut = lineOutOj;
};
