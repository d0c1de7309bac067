#pragma once
// This frame's input, queued by the window (or a test) between frames and read in the input
// phase. Pointer positions are in canvas units (origin at the canvas centre, +y up).

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class PointerPhase { Down, Up };
enum class Key { Space, Back };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vector2 canvasPos;
};

class Input {
  public:
    static void PushPointer(PointerEvent e) { s_pointer.push_back(e); }
    static void PushKey(Key key) { s_keys.push_back(key); }

    /// This frame's pointer events in arrival order.
    static const std::vector<PointerEvent>& pointerEvents() { return s_pointer; }
    /// The key went down this frame.
    static bool GetKeyDown(Key key);
    /// Drops this frame's events (frame loop only, at the end of the frame).
    static void EndFrame();

  private:
    static inline std::vector<PointerEvent> s_pointer;
    static inline std::vector<Key> s_keys;
};

}  // namespace engine
