#pragma once
// Line breaking for UI texts, independent of any font: the caller measures runs of text.
//
// '\n' always breaks. With a width limit, lines break at spaces; a word that alone is wider
// than the limit is split between characters, which for Korean means between syllables. Words
// that fit are kept whole, as Korean titles are set. Spaces at a break are dropped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
  public:
    /// Width of a run of UTF-8 text in pixels.
    using Measure = std::function<int(std::string_view)>;

    /// The lines of `text` (UTF-8), each no wider than maxWidth unless a single character is;
    /// maxWidth <= 0 breaks only at '\n'. An empty text gives one empty line.
    static std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                               const Measure& measure);

    /// Bytes of the UTF-8 sequence starting with this byte (1 for a stray continuation byte).
    static int SequenceLength(unsigned char lead);
    /// The code point at text[i] (U+FFFD for a broken sequence).
    static char32_t CodePointAt(std::string_view text, std::size_t i);
    /// Hangul syllables and jamo (the texts that need the Hangul face).
    static bool IsHangul(char32_t c);
};

}  // namespace engine
