#pragma once
// The command line of plinkrow. Parsing never exits or prints: it returns the options or one
// line saying what is wrong, and main decides what to do with it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalDateTime.h"

namespace app {

struct Options {
    /// No window: fixed 1/60 s frames, recording fakes of the services, seed 1 by default.
    bool headless = false;
    /// Scenario script to run (headless only).
    std::optional<std::filesystem::path> script;
    /// Folder of the save files; the per-user save folder when absent.
    std::optional<std::filesystem::path> dataDir;
    /// "en" or "ko"; the device's language (headless: "en") when absent.
    std::optional<std::string> lang;
    /// The local date and time the game sees; the machine's clock (headless: a fixed default)
    /// when absent.
    std::optional<services::LocalDateTime> date;
    /// Seed of the shared random source; from the time (headless: 1) when absent.
    std::optional<std::uint64_t> seed;
    /// Renders windowless and writes this PNG, then exits.
    std::optional<std::filesystem::path> screenshot;
    /// Frames to step before the script or the screenshot; in a window, quit after that many.
    std::optional<int> frames;
    /// The first scene.
    std::string scene = "start";
    /// Shows the developer panel.
    bool dev = false;
    /// Print the usage and exit.
    bool help = false;

    /// Runs without a window: --headless, or a --screenshot, which never needs a display.
    bool Windowless() const { return headless || screenshot.has_value(); }
    /// Frames a windowless run steps before its script or screenshot: --frames, else none
    /// before a script and one otherwise.
    int FramesBeforeScript() const { return frames.value_or(script ? 0 : 1); }

    /// Reads the arguments after the program name. On a mistake returns nothing and sets
    /// `error` to one line naming the option and what is wrong with it.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    /// The options part of --help, one option a line.
    static std::string Usage();
};

}  // namespace app
