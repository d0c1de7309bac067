#pragma once
// The player's front end: a portrait window, the frame loop at 60 frames a second (sleeping out
// what a frame leaves of its 1/60 s), and mouse, touch and keys turned into the engine's input.

#include "app/Options.h"

namespace app {

class Window {
  public:
    /// The window size for a display's usable area: the 720 × 1280 canvas scaled to 0.9 of the
    /// usable height, or of the usable width when the display is too narrow for that.
    static void FitToDisplay(int usableWidth, int usableHeight, int& width, int& height);

    /// Opens the window and runs the game until the window closes, the game quits or --frames
    /// frames have run; returns the exit code. With no display it prints one line saying so and
    /// how to run under Xvfb, and returns 1; an unknown --scene returns 2. Main thread only.
    static int Run(const Options& options);
};

}  // namespace app
