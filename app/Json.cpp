/*
 * Parses JSON text into a tree of Json values and looks up object members by name. Json::Parse
 * runs a JsonReader, whose ReadValue picks a reader by the next character and is called again by
 * ReadObject and ReadArray for nested values. The readers share one position, m_pos, which moves
 * forward as text is consumed, and return false on failure, so the first error unwinds the whole
 * recursion. ReadDocument then turns that error into a message with a byte offset, and no partial
 * tree is returned.
 */
#include "app/Json.h"

#include <charconv>
#include <cstdint>

namespace app {

// A recursive-descent reader over the text; it stops at the first mistake.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Success is judged by m_error being empty, which also catches text left over after a good
    // value: "1 2" fails at byte 2. `error` may be null and is written only on failure. The offset
    // is where reading stopped, which can be just past the offending character.
    std::optional<Json> ReadDocument(std::string* error) {
        Json value;
        SkipSpace();
        if (ReadValue(value, 0)) {
            SkipSpace();
            if (m_pos != m_text.size()) Fail("unexpected text after the value");
        }
        if (!m_error.empty()) {
            if (error) *error = m_error + " at byte " + std::to_string(m_pos);
            return std::nullopt;
        }
        return value;
    }

  private:
    // Bounds the recursion, and so the stack that nested input can use. The outermost value has
    // depth 0, so 64 nested arrays are accepted if the innermost is empty, but a value inside that
    // one is refused.
    static constexpr int kMaxDepth = 64;

    // Keeps the first message. It must not be empty, since ReadDocument takes an empty m_error for
    // success. Returning false lets callers fail in one statement.
    bool Fail(const char* why) {
        if (m_error.empty()) m_error = why;
        return false;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Gives '\0' at the end, so the readers can compare the next character without a bounds check
    // of their own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_pos;
    }
    bool Literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tru" simply compares unequal.
        if (m_text.substr(m_pos, word.size()) != word) return Fail("not a JSON value");
        m_pos += word.size();
        return true;
    }

    // Expects leading space to be skipped already and `out` to be newly built, since only the
    // fields of the value's kind are set. The false case leaves m_bool alone and relies on its
    // initial value.
    bool ReadValue(Json& out, int depth) {
        if (depth >= kMaxDepth) return Fail("nested too deeply");
        switch (Peek()) {
            case '{':
                return ReadObject(out, depth);
            case '[':
                return ReadArray(out, depth);
            case '"':
                out.m_kind = Json::Kind::String;
                return ReadString(out.m_string);
            case 't':
                out.m_kind = Json::Kind::Bool;
                out.m_bool = true;
                return Literal("true");
            case 'f':
                out.m_kind = Json::Kind::Bool;
                return Literal("false");
            case 'n':
                out.m_kind = Json::Kind::Null;
                return Literal("null");
            default:
                return ReadNumber(out);
        }
    }

    bool ReadObject(Json& out, int depth) {
        out.m_kind = Json::Kind::Object;
        ++m_pos;
        SkipSpace();
        if (Peek() == '}') return ++m_pos, true;
        for (;;) {
            SkipSpace();
            // Also reached after a comma, which is why a trailing comma as in {"a":1,} is refused.
            if (Peek() != '"') return Fail("expected a member name");
            std::string key;
            if (!ReadString(key)) return false;
            SkipSpace();
            if (Peek() != ':') return Fail("expected ':'");
            ++m_pos;
            SkipSpace();
            Json value;
            if (!ReadValue(value, depth + 1)) return false;
            // Key and value are added together, only once the value has been read, so m_keys[i]
            // names m_items[i]. A repeated key is not refused: both entries stay, in text order.
            out.m_keys.push_back(std::move(key));
            out.m_items.push_back(std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() == '}') return ++m_pos, true;
            return Fail("expected ',' or '}'");
        }
    }

    bool ReadArray(Json& out, int depth) {
        out.m_kind = Json::Kind::Array;
        ++m_pos;
        SkipSpace();
        if (Peek() == ']') return ++m_pos, true;
        for (;;) {
            SkipSpace();
            Json value;
            // After a trailing comma, as in [1,], this meets the ']' and fails with "not a JSON
            // value".
            if (!ReadValue(value, depth + 1)) return false;
            out.m_items.push_back(std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() == ']') return ++m_pos, true;
            return Fail("expected ',' or ']'");
        }
    }

    bool ReadHex4(std::uint32_t& out) {
        if (m_pos + 4 > m_text.size()) return Fail("short \\u escape");
        const char* begin = m_text.data() + m_pos;
        const auto [end, ec] = std::from_chars(begin, begin + 4, out, 16);
        // from_chars stops at the first character that is not a hex digit, so "12g4" ends early
        // and is refused. The unsigned target also rules out a minus sign.
        if (ec != std::errc() || end != begin + 4) return Fail("bad \\u escape");
        m_pos += 4;
        return true;
    }

    // Lead byte first, then six bits per following byte: 0xE9 becomes C3 A9. ReadString has
    // already joined or refused surrogates, so `cp` is at most 0x10FFFF and four bytes are enough.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Appends to `out` without clearing it, so callers pass an empty string. m_pos must be on the
    // opening quote.
    bool ReadString(std::string& out) {
        ++m_pos;  // the opening quote
        for (;;) {
            if (AtEnd()) return Fail("unterminated string");
            const char c = m_text[m_pos++];
            if (c == '"') return true;
            // The cast matters where char is signed: bytes from 0x80 up would be negative and look
            // like control characters. They are copied through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (AtEnd()) return Fail("unterminated string");
            switch (const char e = m_text[m_pos++]) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!ReadHex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        std::uint32_t low = 0;
                        if (m_text.substr(m_pos, 2) != "\\u") return Fail("lone surrogate");
                        m_pos += 2;
                        if (!ReadHex4(low)) return false;
                        if (low < 0xDC00 || low >= 0xE000) return Fail("lone surrogate");
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return Fail("lone surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    (void)e;
                    return Fail("bad escape in a string");
            }
        }
    }

    // False when there was no digit at all, which is how ReadNumber notices a bare '-', '.' or
    // exponent.
    bool Digits() {
        const std::size_t start = m_pos;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++m_pos;
        return m_pos > start;
    }

    // The JSON number grammar exactly: no leading zeros, no '+', no bare '.', no hex.
    bool ReadNumber(Json& out) {
        const std::size_t start = m_pos;
        if (Peek() == '-') ++m_pos;
        // A leading zero ends the integer part, so in "01" the 1 is left over and the caller
        // refuses it.
        if (Peek() == '0') {
            ++m_pos;
        } else if (!Digits()) {
            // Steps back over a '-' so that the reported offset is the start of the value.
            m_pos = start;
            return Fail("not a JSON value");
        }
        if (Peek() == '.') {
            ++m_pos;
            if (!Digits()) return Fail("digits expected after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_pos;
            if (Peek() == '+' || Peek() == '-') ++m_pos;
            if (!Digits()) return Fail("digits expected in the exponent");
        }
        const char* begin = m_text.data() + start;
        const char* end = m_text.data() + m_pos;
        // The grammar is checked beforehand because from_chars alone would also take forms such as
        // "inf" or ".5". It ignores the locale, and a value too large to hold, such as 1e99999, is
        // an error.
        const auto [last, ec] = std::from_chars(begin, end, out.m_number);
        if (ec != std::errc() || last != end) return Fail("number out of range");
        out.m_kind = Json::Kind::Number;
        return true;
    }

    // A view, not a copy: the text must outlive the reader. The parsed values hold their own
    // strings.
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    return JsonReader(text).ReadDocument(error);
}

// A linear search, so the first of several equal keys wins. The pointer leads into m_items and is
// valid only while this Json lives unchanged.
const Json* Json::Find(std::string_view key) const {
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) return &m_items[i];
    return nullptr;
}

}  // namespace app
