#pragma once
// Where the 720 × 1280 canvas lands on an output of any size: scaled to fit whole, centred, the
// rest letterboxed. The window front-end uses it backwards to turn mouse and touch positions
// into canvas units.

#include "platform/engine/Math.h"

namespace engine {

struct CanvasMapping {
    float scale = 1.0f;    // output pixels per canvas unit
    float offsetX = 0.0f;  // output pixel of the canvas's left edge
    float offsetY = 0.0f;  // output pixel of the canvas's top edge

    /// The mapping for an output of that many pixels (a zero-sized output maps to scale 0).
    static CanvasMapping ForOutput(Vector2 outputSize);
    /// Output pixel (origin top-left, +y down) of a canvas point (origin centre, +y up).
    Vector2 ToScreen(Vector2 canvas) const;
    /// Canvas point under an output pixel; points in the letterbox bars fall outside ±360 × ±640.
    Vector2 ToCanvas(Vector2 screen) const;
};

}  // namespace engine
