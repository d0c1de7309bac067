#pragma once
// The piece carried by the lines of the 2-slot face.

#include "pieces/CarriedPiece.h"

class box2Move : public CarriedPiece {
  public:
    /// Built by the line templates; the line deals it when it wraps.
    box2Move() : CarriedPiece(kBox2Kind) {}
    /// The colour sprites, as this kind names them.
    engine::GameObject*& lineIn = lineInOj;
    engine::GameObject*& lineOut = lineOutOj;
};
