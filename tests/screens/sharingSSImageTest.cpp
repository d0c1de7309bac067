/*
 * Checks that sharing captures the screen, writes it as a PNG in the cache folder and offers that
 * file with a subject and a text. Tests can put in a fake capture to choose the screen's size or
 * to make it fail, and they read the offers back from a fake share sheet. ReadPicture loads the
 * written file again, so its real size and format are checked. The offer comes when a frame runs
 * and not at the press, so a frame is run before the result is read.
 */
#include "screens/sharingSSImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/FakeScreenCapture.h"
#include "platform/services/FakeShareSheet.h"
#include "platform/services/Services.h"
#include "tests/support/ServicesFixture.h"

namespace {

class Sharing : public ServicesFixture {
  protected:
    std::filesystem::path Picture() { return DataDir() / "cache" / "shared img.png"; }
    // Width, height and bits a pixel of the written picture (0s when it cannot be read).
    struct Png {
        int w = 0, h = 0, bits = 0;
        // Starts as true so that a picture that cannot be read fails the check for no alpha.
        bool alpha = true;
    };
    Png ReadPicture() {
        Png png;
        SDL_Surface* s = IMG_Load(Picture().string().c_str());
        if (!s) return png;
        // A mask of zero means that the pixel format has no alpha channel.
        png = {s->w, s->h, s->format->BitsPerPixel, s->format->Amask != 0};
        // The caller owns the surface from IMG_Load, so it is freed once its values have been
        // copied.
        SDL_FreeSurface(s);
        return png;
    }
};

}  // namespace

TEST_F(Sharing, ShareWritesTheScreenAsA24BitPngAndOffersIt) {
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonShare"));
    EXPECT_TRUE(Share().Shares().empty()) << "nothing happens before the frame is drawn";
    Frames(1);
    ASSERT_EQ(Share().Shares().size(), 1u);
    const auto& share = Share().Shares().front();
    EXPECT_EQ(share.subject, "Plinkrow");
    EXPECT_EQ(share.text, "Top Record");
    EXPECT_EQ(std::filesystem::path(share.filePath), Picture());
    const Png png = ReadPicture();
    EXPECT_EQ(png.w, 720);
    EXPECT_EQ(png.h, 1280);
    EXPECT_EQ(png.bits, 24);
    EXPECT_FALSE(png.alpha);
}

TEST_F(Sharing, PictureHasTheScreensResolutionWhateverItsOrientation) {
    // Neither size is the 720 by 1280 of the test above, so the picture has to follow the capture
    // and not a fixed size.
    for (auto [w, h] : {std::pair{300, 500}, std::pair{500, 300}}) {
        services::FakeScreenCapture screen(w, h);
        services::Services::SetCapture(&screen);
        Scene().Find("sharingSSImage")->GetComponent<sharingSSImage>()->ShareSSimage();
        Frames(1);
        const Png png = ReadPicture();
        EXPECT_EQ(png.w, w);
        EXPECT_EQ(png.h, h);
        EXPECT_EQ(png.bits, 24);
        // The service was given the address of a local that ends with this round, so it must be
        // let go first.
        services::Services::SetCapture(nullptr);
    }
}

TEST_F(Sharing, SharingTwiceReplacesTheOnePicture) {
    services::FakeScreenCapture screen(40, 30);
    services::Services::SetCapture(&screen);
    auto* sharing = Scene().Find("sharingSSImage")->GetComponent<sharingSSImage>();
    // Both calls come before the frame and both are served: two captures and two offers, but a
    // single file, since the path is the same.
    sharing->ShareSSimage();
    sharing->ShareSSimage();
    Frames(1);
    EXPECT_EQ(screen.Captures(), 2);
    EXPECT_EQ(Share().Shares().size(), 2u);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Picture().parent_path()))
        files += entry.path().extension() == ".png";
    EXPECT_EQ(files, 1);
    services::Services::SetCapture(nullptr);
}

TEST_F(Sharing, FailedCaptureSharesNothing) {
    services::FakeScreenCapture screen(40, 30);
    screen.SetFails(true);
    services::Services::SetCapture(&screen);
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonShare"));
    Frames(1);
    EXPECT_TRUE(Share().Shares().empty());
    // A failed capture must leave no file behind, besides making no offer.
    EXPECT_FALSE(std::filesystem::exists(Picture()));
    services::Services::SetCapture(nullptr);
}

TEST_F(Sharing, UnwritableFolderSharesNothing) {
    // A file where the cache folder should be: the picture cannot be written.
    std::filesystem::create_directories(DataDir());
    {
        // fopen creates the file but not the folders above it, so DataDir has to exist by now.
        std::FILE* f = std::fopen((DataDir() / "cache").string().c_str(), "w");
        std::fclose(f);
    }
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonShare"));
    Frames(1);
    EXPECT_TRUE(Share().Shares().empty());
}
