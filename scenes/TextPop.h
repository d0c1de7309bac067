#pragma once
// Plays its object's Animation each time the object's text changes (a counter's pop), not when it
// is first shown. Looks after the counters have written their text for the frame.

#include <cstddef>

#include "platform/engine/Component.h"

class TextPop : public engine::Component {
  public:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    std::size_t m_seen = 0;  // hash of the text last seen
    bool m_primed = false;   // a text has been seen since the object was shown
};
