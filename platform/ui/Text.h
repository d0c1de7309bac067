#pragma once
// A text drawn in its RectTransform's rectangle: bold, in the font that covers its script.

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tinted.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Component, public Tinted {
  public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    /// Height of a line in canvas units.
    float fontSize = 48.0f;
    TextAlign align = TextAlign::Center;
    /// Break lines at spaces (and between Hangul syllables) to fit the rectangle's width;
    /// '\n' always breaks.
    bool wrap = true;

  private:
    std::string m_text;
};

}  // namespace engine
