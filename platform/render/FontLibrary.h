#pragma once
// The game's two bold faces, found with fontconfig and opened with SDL2_ttf: NanumGothic Bold
// for any text with Hangul in it (it covers Latin too, so mixed text stays in one face), DejaVu
// Sans Bold for the rest. When a face is missing, fontconfig's best bold font that covers the
// script stands in, with one line on stderr saying which package to install.

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _FcConfig;  // fontconfig's configuration (FcConfig)

namespace engine {

enum class FontFace { Latin, Hangul };

class FontLibrary {
  public:
    /// Looks the files up once in a fontconfig configuration of its own (no process-wide
    /// state), dropped again right after: it and the font caches it maps hold about half a MiB
    /// that drawing never needs. Opens no font yet. Needs SDL2_ttf initialised (RenderContext)
    /// for as long as it lives.
    FontLibrary();
    ~FontLibrary();
    /// Takes the looked-up files and the open fonts; `other` is left with
    /// none. The lookup has no tie to its thread: one made on another thread may move here.
    FontLibrary(FontLibrary&& other) noexcept;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    FontLibrary& operator=(FontLibrary&&) = delete;

    /// Hangul for a text holding any Hangul syllable, jamo or CJK punctuation; else Latin.
    static FontFace FaceFor(std::string_view utf8);
    /// The file drawing that face, "" when fontconfig found nothing usable.
    const std::string& FilePath(FontFace face) const { return Info(face).path; }
    /// The family name of that file, as fontconfig reports it.
    const std::string& Family(FontFace face) const { return Info(face).family; }

    /// That face sized so a line is about linePx pixels high, opened on first use and kept
    /// among that face's most recently used few; nullptr when it cannot be opened (reported
    /// once). Each open size holds its own copy of the face's tables and shaping data (about
    /// 170 KiB), so only the sizes in use stay open: a screen alternates between two or three.
    TTF_Font* Get(FontFace face, int linePx);
    int openFontCount() const { return static_cast<int>(m_open.size()); }

    /// The file fontconfig gives for a pattern ("NanumGothic:bold"), or "" when the match is
    /// another family than the pattern asks for (with requireFamily) or lacks `mustCover`.
    /// Loads a configuration for the one lookup.
    static std::string Locate(const std::string& pattern, bool requireFamily, char32_t mustCover);

  private:
    struct FaceInfo {
        std::string path;
        std::string family;
        bool bold = true;
        float linePerPoint = 0;  // line skip per point of size, measured on first use
        bool failed = false;
    };
    struct OpenFont {
        FontFace face;
        int pointSize;
        TTF_Font* font;
        std::uint64_t lastUse;
    };
    static constexpr int kMaxOpenPerFace = 3;

    const FaceInfo& Info(FontFace face) const {
        return face == FontFace::Hangul ? m_hangul : m_latin;
    }
    FaceInfo& Info(FontFace face) { return face == FontFace::Hangul ? m_hangul : m_latin; }
    TTF_Font* Open(FaceInfo& info, int pointSize);
    static std::string Locate(_FcConfig* config, const std::string& pattern, bool requireFamily,
                              char32_t mustCover, std::string* family, bool* bold);
    static void Resolve(_FcConfig* config, const char* wanted, const char* fallback,
                        char32_t mustCover, const char* package, FaceInfo& info);

    FaceInfo m_latin;
    FaceInfo m_hangul;
    std::vector<OpenFont> m_open;
    std::uint64_t m_clock = 0;
};

}  // namespace engine
