/*
 * Shares the screen in a routine, so the press returns at once. Each step needs the one before it:
 * the frame is captured, written as a PNG, and only then is its path handed to the share sheet.
 */
#include "screens/sharingSSImage.h"

#include <SDL_log.h>

#include <string>
#include <system_error>

#include "platform/services/ScreenCapture.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"

void sharingSSImage::ShareSSimage() {
    StartRoutine(kShareRoutine, ShareRoutine());
}

std::filesystem::path sharingSSImage::PicturePath() {
    return services::Services::TemporaryCacheFolder() / kFileName;
}

engine::Routine sharingSSImage::ShareRoutine() {
    co_await engine::EndOfFrame{};
    std::string error;
    services::ScreenImage image;
    if (!services::Services::Capture().Capture(image, error)) {
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "share: no picture: %s", error.c_str());
        co_return;
    }
    const std::filesystem::path path = PicturePath();
    std::error_code made;
    // The error-code form reports failure without throwing. The code is not checked here, since a
    // picture that cannot be written ends the routine just below.
    std::filesystem::create_directories(path.parent_path(), made);
    if (!services::ScreenCapture::WritePng(image, path.string(), error)) {
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "share: %s", error.c_str());
        co_return;
    }
    image = {};  // the picture's memory goes before the share sheet takes its time
    services::Services::Share().ShareImage(path.string(), std::string(kSubject),
                                           std::string(kText));
}
