#include "platform/services/SdlDeviceLanguage.h"

#include <SDL.h>

namespace services {

namespace {

// A language code is two or three ASCII letters; anything else is not one.
std::string LanguageOf(const char* language) {
    std::string code;
    for (const char* c = language; c && *c; ++c) {
        const char lower = (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
        if (lower < 'a' || lower > 'z') return "en";
        code += lower;
    }
    return (code.size() == 2 || code.size() == 3) ? code : "en";
}

}  // namespace

std::string SdlDeviceLanguage::LanguageCode() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "en";
    std::string code = LanguageOf(locales[0].language);
    SDL_free(locales);
    return code;
}

}  // namespace services
