#include "app/Window.h"

#include <gtest/gtest.h>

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

}  // namespace
