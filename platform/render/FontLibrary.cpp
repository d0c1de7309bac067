/*
 * Finds a Latin and a Hangul font through fontconfig and hands out opened SDL_ttf fonts by line
 * height. The constructor settles the two file paths once; FaceFor() picks the face for a text,
 * and Get() turns a pixel height into a point size and serves it from a cache limited per face.
 * TTF_Init() must have run before Get(), and this object must be destroyed before TTF_Quit().
 */
#include "platform/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/render/TextLayout.h"

namespace engine {

namespace {

// Makes spellings of a family name comparable: "Nanum Gothic" and "NanumGothic" both become
// "nanumgothic".
std::string Folded(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '-')
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

// Tries the wanted family strictly, then accepts whatever fontconfig offers for the fallback
// pattern. The required character applies to both tries, and info.path stays empty when both fail.
void FontLibrary::Resolve(FcConfig* config, const char* wanted, const char* fallback,
                          char32_t mustCover, const char* package, FaceInfo& info) {
    info.path = Locate(config, wanted, true, mustCover, &info.family, &info.bold);
    if (!info.path.empty()) return;
    info.path = Locate(config, fallback, false, mustCover, &info.family, &info.bold);
    if (info.path.empty())
        std::fprintf(stderr, "[render] no font for \"%s\" nor \"%s\": install %s\n", wanted,
                     fallback, package);
    else
        std::fprintf(stderr, "[render] \"%s\" not found (install %s); using %s\n", wanted, package,
                     info.path.c_str());
}

// Loads a configuration of its own for a single look-up and destroys it afterwards.
std::string FontLibrary::Locate(const std::string& pattern, bool requireFamily,
                                char32_t mustCover) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::string path = Locate(config, pattern, requireFamily, mustCover, nullptr, nullptr);
    if (config) FcConfigDestroy(config);
    return path;
}

// Returns the file of the best match, or an empty path if it is unsuitable; `family` and `bold`
// are written only on success and may be null.
std::string FontLibrary::Locate(FcConfig* config, const std::string& pattern, bool requireFamily,
                                char32_t mustCover, std::string* family, bool* bold) {
    if (!config) return {};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    FcChar8* askedFamily = nullptr;
    std::string asked;
    // The family is copied before the substitutions below, which may add other families to the
    // pattern, and before the pattern that owns the string is destroyed.
    if (FcPatternGetString(pat, FC_FAMILY, 0, &askedFamily) == FcResultMatch)
        asked = reinterpret_cast<const char*>(askedFamily);
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return {};

    // Everything needed is copied out of the match, since its strings and character set go away
    // with it.
    std::string path, matchFamily;
    FcChar8* value = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
        path = reinterpret_cast<const char*>(value);
    if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
        matchFamily = reinterpret_cast<const char*>(value);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    bool covers = mustCover == 0;
    FcCharSet* chars = nullptr;
    if (!covers && FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch)
        covers = FcCharSetHasChar(chars, static_cast<FcChar32>(mustCover)) != 0;
    FcPatternDestroy(match);

    if (!covers) return {};
    // Fontconfig answers with the nearest font even when the family is not installed, so the name
    // has to be compared. A pattern such as ":lang=ko:bold" names no family and skips this test.
    if (requireFamily && !asked.empty() && Folded(matchFamily) != Folded(asked)) return {};
    if (family) *family = matchFamily;
    if (bold) *bold = weight >= FC_WEIGHT_BOLD;
    return path;
}

FontLibrary::FontLibrary() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) std::fprintf(stderr, "[render] fontconfig cannot load its configuration\n");
    Resolve(config, "DejaVu Sans:bold", "sans-serif:bold", U'A', "fonts-dejavu-core", m_latin);
    Resolve(config, "NanumGothic:bold", ":lang=ko:bold", U'\uAC00', "fonts-nanum", m_hangul);
    if (m_hangul.path.empty()) m_hangul = m_latin;  // tofu beats nothing
    if (config) FcConfigDestroy(config);
}

// The open fonts are taken out of `other`, leaving its list empty, so its destructor does not
// close them a second time.
FontLibrary::FontLibrary(FontLibrary&& other) noexcept
    : m_latin(std::move(other.m_latin)),
      m_hangul(std::move(other.m_hangul)),
      m_open(std::exchange(other.m_open, {})),
      m_clock(other.m_clock) {}

FontLibrary::~FontLibrary() {
    for (const OpenFont& f : m_open) TTF_CloseFont(f.font);
}

// One Hangul character, or one from U+3000 to U+303F, moves the entire text to the Hangul face; an
// empty text is Latin.
FontFace FontLibrary::FaceFor(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0x80) {
            const char32_t c = TextLayout::CodePointAt(utf8, i);
            if (TextLayout::IsHangul(c) || (c >= 0x3000 && c <= 0x303F)) return FontFace::Hangul;
        }
        // Advancing by whole sequences keeps `i` on lead bytes, which the test above relies on.
        i += static_cast<std::size_t>(TextLayout::SequenceLength(lead));
    }
    return FontFace::Latin;
}

TTF_Font* FontLibrary::Open(FaceInfo& info, int pointSize) {
    if (info.path.empty() || info.failed) return nullptr;
    TTF_Font* font = TTF_OpenFont(info.path.c_str(), pointSize);
    if (!font) {
        // The failure is remembered for the face at every size, so a broken file is tried and
        // logged once and not on each draw.
        info.failed = true;
        std::fprintf(stderr, "[render] cannot open font %s: %s\n", info.path.c_str(),
                     TTF_GetError());
        return nullptr;
    }
    // Without a real bold file SDL_ttf thickens the regular one, so text looks bold either way.
    if (!info.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

// The returned font stays owned by the cache. A later call for another size of the same face may
// close it, so callers should ask again instead of keeping the pointer.
TTF_Font* FontLibrary::Get(FontFace face, int linePx) {
    FaceInfo& info = Info(face);
    // The line height per point is measured once per face with a probe font. At 1.2 pixels per
    // point, a 60-pixel line needs 60 / 1.2 = 50 points.
    if (info.linePerPoint == 0) {
        constexpr int kProbe = 100;
        TTF_Font* probe = Open(info, kProbe);
        if (!probe) return nullptr;
        info.linePerPoint = static_cast<float>(TTF_FontLineSkip(probe)) / kProbe;
        TTF_CloseFont(probe);
        // Keeps the division below away from zero when the font reports no usable line height.
        if (info.linePerPoint <= 0) info.linePerPoint = 1.2f;
    }
    const int pointSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(linePx) / info.linePerPoint)));
    ++m_clock;
    for (OpenFont& f : m_open) {
        if (f.face == face && f.pointSize == pointSize) {
            f.lastUse = m_clock;
            return f.font;
        }
    }
    // Opened before anything is evicted, so a failed open costs no cached font.
    TTF_Font* font = Open(info, pointSize);
    if (!font) return nullptr;
    const auto sameFace = [face](const OpenFont& f) { return f.face == face; };
    // The limit counts this face alone, so many Latin sizes cannot push out Hangul ones. At the
    // limit, the size of this face unused for longest is closed.
    if (std::count_if(m_open.begin(), m_open.end(), sameFace) >= kMaxOpenPerFace) {
        auto oldest = m_open.end();
        for (auto it = m_open.begin(); it != m_open.end(); ++it)
            if (sameFace(*it) && (oldest == m_open.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        TTF_CloseFont(oldest->font);
        m_open.erase(oldest);
    }
    m_open.push_back({face, pointSize, font, m_clock});
    return font;
}

}  // namespace engine
