/*
 * Decodes UTF-8 and breaks text into lines with a width function supplied by the caller.
 * BreakLines cuts at each newline and, when there is a limit, gives each paragraph to a fresh
 * ParagraphBreaker, which fills lines greedily word by word. All stepping goes through
 * SequenceLength, which returns at least 1, so the loops advance even over malformed bytes.
 */
#include "platform/render/TextLayout.h"

namespace engine {

int TextLayout::SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Expects i to be inside the text. The bytes ED 95 9C give 0xD, then 0x355, then 0xD55C.
char32_t TextLayout::CodePointAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int n = SequenceLength(lead);
    if (n == 1) return lead < 0x80 ? lead : 0xFFFD;
    if (i + static_cast<std::size_t>(n) > text.size()) return 0xFFFD;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes.
    char32_t c = lead & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
    }
    return c;
}

bool TextLayout::IsHangul(char32_t c) {
    // The last range holds the compatibility jamo, so a lone U+314B counts as Hangul.
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}

namespace {

// A sequence cut off by the end of the text stops at the end, never past it.
std::size_t Advance(std::string_view s, std::size_t i) {
    const std::size_t n =
        static_cast<std::size_t>(TextLayout::SequenceLength(static_cast<unsigned char>(s[i])));
    return i + n <= s.size() ? i + n : s.size();
}

// Testing single bytes works in UTF-8, where bytes of longer sequences are all 0x80 or above.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// One word and the spaces before it.
struct Atom {
    std::string_view spaces;
    std::string_view text;
};

class ParagraphBreaker {
  public:
    ParagraphBreaker(int maxWidth, const TextLayout::Measure& measure,
                     std::vector<std::string>& out)
        : m_max(maxWidth), m_measure(measure), m_out(out) {}

    void Run(std::string_view para) {
        std::size_t i = 0;
        bool first = true;
        while (i < para.size()) {
            const std::size_t spaceStart = i;
            while (i < para.size() && IsSpace(para[i])) ++i;
            // A blank paragraph also leaves here and still yields one empty line below.
            if (i == para.size()) break;  // trailing spaces
            const std::size_t textStart = i;
            while (i < para.size() && !IsSpace(para[i])) i = Advance(para, i);
            Add({para.substr(spaceStart, textStart - spaceStart),
                 para.substr(textStart, i - textStart)},
                first);
            first = false;
        }
        m_out.push_back(std::move(m_line));
        m_line.clear();
    }

  private:
    int Width(std::string_view s) const { return m_measure(s); }

    void Add(const Atom& atom, bool first) {
        std::string candidate = m_line;
        // Only the paragraph's first word keeps the spaces before it on an empty line, which
        // preserves an indent.
        if (!m_line.empty() || first) candidate.append(atom.spaces);
        candidate.append(atom.text);
        // An empty line takes its word whatever the width; SplitOverlong cuts it afterwards.
        if (m_line.empty() || Width(candidate) <= m_max) {
            m_line = std::move(candidate);
        } else {
            m_out.push_back(std::move(m_line));
            // With a limit of 100, a 60 px line and a 50 px addition break here, and the new line
            // starts without the spaces.
            m_line.assign(atom.text);
        }
        SplitOverlong();
    }

    // The line is one run wider than the limit: cut it between characters.
    void SplitOverlong() {
        // With characters 20 px wide and a limit of 50, five of them become lines of two, two and
        // one. The remainder stays in m_line, so the next word can join it.
        while (Width(m_line) > m_max) {
            std::string_view s = m_line;
            std::size_t cut = Advance(s, 0);  // at least one character a line
            while (cut < s.size()) {
                const std::size_t next = Advance(s, cut);
                if (Width(s.substr(0, next)) > m_max) break;
                cut = next;
            }
            // A single character wider than the limit stays whole; without this return the loop
            // would not end.
            if (cut >= s.size()) return;
            m_out.emplace_back(s.substr(0, cut));
            m_line.erase(0, cut);
        }
    }

    int m_max;
    const TextLayout::Measure& m_measure;
    std::vector<std::string>& m_out;
    std::string m_line;
};

}  // namespace

std::vector<std::string> TextLayout::BreakLines(std::string_view text, int maxWidth,
                                                const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (maxWidth <= 0)
            lines.emplace_back(para);
        else
            ParagraphBreaker(maxWidth, measure, lines).Run(para);
        if (nl == std::string_view::npos) break;
        // A newline at the very end leaves an empty last paragraph, which gives an empty line.
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
