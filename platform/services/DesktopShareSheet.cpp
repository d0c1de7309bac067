/*
 * Shares a picture by turning its path into a file address and passing that to the stored opener,
 * which is SDL's unless the constructor was given another.
 */
#include "platform/services/DesktopShareSheet.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace services {

DesktopShareSheet::DesktopShareSheet(UrlOpener openUrl) : m_openUrl(std::move(openUrl)) {}

std::string DesktopShareSheet::FileUrl(const std::string& filePath) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(filePath, ignored);
    // The error-code overload returns an empty path on failure; the path as given is then used.
    if (absolute.empty()) absolute = filePath;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes of 0x80 and up; a space, 0x20, gives
    // kHex[2] and kHex[0], hence "%20".
    for (unsigned char c : absolute.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '_' || c == '~' ||
                           c == '-';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

void DesktopShareSheet::ShareImage(const std::string& filePath, const std::string& subject,
                                   const std::string& text) {
    SDL_Log("share: \"%s\" - \"%s\" - %s", subject.c_str(), text.c_str(), filePath.c_str());
    // An empty opener is skipped, leaving just the log line.
    if (m_openUrl) m_openUrl(FileUrl(filePath));
}

bool DesktopShareSheet::OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "share: could not open %s: %s", url.c_str(),
                    SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace services
