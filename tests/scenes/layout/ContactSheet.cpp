// contact_sheet LANG FILE [DIR]: draws every screen of the tour in one language, side by side
// with its name under it, into one PNG (scripts/contact-sheets.sh makes docs/screens-LANG.png);
// with DIR, also each screen at full size, as DIR/NN-name.png.

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SavePng.h"
#include "tests/scenes/layout/ScreenTour.h"

namespace {

constexpr int kColumns = 5;
constexpr int kShotW = 216, kShotH = 384;  // 0.3 of the 720 × 1280 canvas
constexpr int kGap = 12, kCaptionH = 40;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: contact_sheet en|ko FILE.png [DIR]\n");
        return 2;
    }
    const std::string lang = argv[1];
    const auto& screens = tour::Screens();
    // Rounds up so that a part-filled last row gets its own space: 21 screens give (21 + 4) / 5 =
    // 5 rows.
    const int rows = (static_cast<int>(screens.size()) + kColumns - 1) / kColumns;
    // One gap leads and another follows each cell, so the sheet is 12 + 5 × 228 = 1152 wide and,
    // with five rows, 12 + 5 × 436 = 2192 high.
    engine::OffscreenTarget sheet(kGap + kColumns * (kShotW + kGap),
                                  kGap + rows * (kShotH + kCaptionH + kGap));
    if (!sheet.ok()) {
        std::fprintf(stderr, "contact_sheet: %s\n", sheet.error().c_str());
        return 1;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the shots are
    // turned into textures to be shrunk smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    engine::Renderer captions(sheet.renderer());
    SDL_SetRenderDrawColor(sheet.renderer(), 12, 14, 28, 255);
    SDL_RenderClear(sheet.renderer());

    for (std::size_t i = 0; i < screens.size(); ++i) {
        // A visit is a new game played from its launch. A screen that cannot be reached ends the
        // run before the sheet is written.
        tour::Visit visit(screens[i], lang);
        if (!visit.error().empty()) {
            std::fprintf(stderr, "contact_sheet: %s\n", visit.error().c_str());
            return 1;
        }
        // Has to come before Draw, or the strip would be missing from the picture.
        tour::AddBannerStandIn(visit);
        engine::OffscreenTarget shot;
        {
            engine::Renderer renderer(shot.renderer());
            renderer.Draw(visit.scene());
        }
        if (argc == 4) {
            std::string name = screens[i].name;
            for (char& c : name)
                if (c == ' ') c = '-';
            char file[24];  // room for any index the format can print
            // Two digits keep the files in tour order when sorted by name; the third screen
            // becomes "03-daily-bonus.png".
            std::snprintf(file, sizeof file, "%02zu-", i + 1);
            const std::string path = std::string(argv[3]) + "/" + file + name + ".png";
            std::string error;
            if (!engine::SavePng(shot.renderer(), path, &error)) {
                std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
                return 1;
            }
        }
        // Index 7 falls in column 2 of row 1, which puts its picture at x = 12 + 2 × 228 = 468, y
        // = 12 + 436 = 448.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const int x = kGap + col * (kShotW + kGap);
        const int y = kGap + row * (kShotH + kCaptionH + kGap);
        // An SDL texture belongs to the renderer that made it, so the shot crosses to the sheet's
        // renderer as a surface.
        SDL_Texture* picture = SDL_CreateTextureFromSurface(sheet.renderer(), shot.surface());
        const SDL_Rect dst{x, y, kShotW, kShotH};
        SDL_RenderCopy(sheet.renderer(), picture, nullptr, &dst);
        SDL_DestroyTexture(picture);
        const engine::TextTexture caption =
            captions.texts().Get(screens[i].name, 24, kShotW, engine::TextAlign::Center);
        if (caption.texture) {
            // Centres the caption in the 40-pixel strip under the picture; one 30 pixels high
            // starts 5 below it.
            const SDL_Rect at{x + (kShotW - caption.width) / 2,
                              y + kShotH + (kCaptionH - caption.height) / 2, caption.width,
                              caption.height};
            SDL_RenderCopy(sheet.renderer(), caption.texture, nullptr, &at);
        }
    }
    std::string error;
    if (!engine::SavePng(sheet.renderer(), argv[2], &error)) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
