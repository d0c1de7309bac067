#include "app/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Options.h"

namespace {

TEST(Window, FitsThePortraitCanvasInsideTheUsableArea) {
    struct Case {
        int usableW, usableH, width, height;
    };
    const Case cases[] = {
        {800, 1400, 708, 1260},  // the Xvfb screen of the docs: height decides
        {1920, 1040, 526, 936},  // a landscape desktop
        {500, 1400, 450, 800},   // too narrow for 0.9 of the height: width decides
        {1, 1, 1, 1},            // never a zero-sized window
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        app::Window::FitToDisplay(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.width) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.height) << c.usableW << "x" << c.usableH;
        EXPECT_LE(w, c.usableW);
        EXPECT_LE(h, c.usableH);
    }
}

// A window that cannot show anything (the test runner asks SDL for its offscreen driver) ends the
// start with the reason, before the game is prepared: the save folder stays untouched.
TEST(Window, ADriverThatShowsNothingEndsTheStartBeforeTheSaveIsTouched) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plinkrow-window-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::optional<std::string> display;
    if (const char* d = std::getenv("DISPLAY")) display = d;
    setenv("DISPLAY", ":0", 1);
    ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");

    app::Options options;
    options.dataDir = folder;
    testing::internal::CaptureStderr();
    const int code = app::Window::Run(options);
    const std::string said = testing::internal::GetCapturedStderr();
    if (display) {
        setenv("DISPLAY", display->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("\"offscreen\", which shows nothing"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the save folder was made";
}

}  // namespace
