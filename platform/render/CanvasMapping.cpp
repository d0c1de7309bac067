/*
 * Fits the canvas into an output and converts points both ways, moving the origin between centre
 * and top-left and flipping y.
 */
#include "platform/render/CanvasMapping.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace engine {

CanvasMapping CanvasMapping::ForOutput(Vector2 outputSize) {
    const Vector2 ref = Canvas::kReferenceSize;
    CanvasMapping m;
    // The smaller ratio keeps the whole canvas visible: a 1280 × 1280 output gives min(1.78, 1) =
    // 1 and side bars of (1280 - 720) / 2 = 280 pixels.
    m.scale = std::max(0.0f, std::min(outputSize.x / ref.x, outputSize.y / ref.y));
    m.offsetX = (outputSize.x - ref.x * m.scale) / 2;
    m.offsetY = (outputSize.y - ref.y * m.scale) / 2;
    return m;
}

Vector2 CanvasMapping::ToScreen(Vector2 canvas) const {
    const Vector2 ref = Canvas::kReferenceSize;
    return {offsetX + (canvas.x + ref.x / 2) * scale, offsetY + (ref.y / 2 - canvas.y) * scale};
}

Vector2 CanvasMapping::ToCanvas(Vector2 screen) const {
    const Vector2 ref = Canvas::kReferenceSize;
    if (scale <= 0.0f) return {0, 0};
    return {(screen.x - offsetX) / scale - ref.x / 2, ref.y / 2 - (screen.y - offsetY) / scale};
}

}  // namespace engine
