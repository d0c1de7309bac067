#pragma once

#include <functional>
#include <string>

#include "platform/services/ShareSheet.h"

namespace services {

/// The desktop's share sheet: opens the image with the desktop's default viewer (a file://
/// address through SDL_OpenURL, which runs xdg-open on Linux) and writes the subject and text to
/// the log, since a desktop has no sheet to put them in.
class DesktopShareSheet final : public ShareSheet {
  public:
    /// Hands an address to the desktop; true when it was accepted.
    using UrlOpener = std::function<bool(const std::string& url)>;

    /// `openUrl` replaces SDL_OpenURL (tests record instead of starting a viewer).
    explicit DesktopShareSheet(UrlOpener openUrl = OpenWithSdl);

    void ShareImage(const std::string& filePath, const std::string& subject,
                    const std::string& text) override;

    /// "file://" and the absolute path, each byte outside [A-Za-z0-9/._~-] percent-encoded
    /// (the picture's name has a space).
    static std::string FileUrl(const std::string& filePath);

    /// SDL_OpenURL(url); logs and returns false when SDL reports a failure.
    static bool OpenWithSdl(const std::string& url);

  private:
    UrlOpener m_openUrl;
};

}  // namespace services
