#pragma once
// The scenario runner: a script of one command a line drives a headless game and checks it.
// The commands and exit codes are listed by Commands() (and plinkrow --help).

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/SceneProbe.h"

namespace app {

class GameHost;

class ScenarioRunner {
  public:
    /// Exit codes of a run.
    static constexpr int kPassed = 0;
    static constexpr int kExpectFailed = 1;
    static constexpr int kScriptError = 2;
    /// Longest script line, in bytes (the newline not counted).
    static constexpr std::size_t kMaxLineBytes = 4096;
    /// How long an `until` waits when the script names no limit, in seconds of frames.
    static constexpr double kDefaultUntilSeconds = 60.0;

    /// The scene a script starts: loaded, then `frames` frames run, once the script's leading
    /// `set` lines have changed the save.
    struct Start {
        std::string scene;
        int frames = 0;
    };

    /// Drives `host`; dumps go to `out`, one line each, and messages to `err`.
    ScenarioRunner(GameHost& host, std::ostream& out, std::ostream& err);

    /// Runs the script's lines in order. With `start`, the scene is loaded after the leading
    /// `set` lines (at the first other command, or at the end); without it, the host's active
    /// scene is used and `set` is an error. Stops at the first failed expect or until
    /// (kExpectFailed, with "line N: ..." saying what differed) or at the first line it cannot
    /// carry out (kScriptError, "line N: ..."); kPassed when every line ran.
    int Run(std::istream& script, const std::optional<Start>& start = std::nullopt);
    /// Run() on a file; kScriptError with a message when it cannot be read.
    int RunFile(const std::filesystem::path& file,
                const std::optional<Start>& start = std::nullopt);

    /// The command reference for --help.
    static std::string Commands();

  private:
    // Each returns an exit code; `error` is the message after "line N: ".
    int Execute(std::string_view command, std::string_view argument, std::string& error);
    int Expect(std::string_view argument, std::string& error);
    int Until(std::string_view argument, std::string& error);
    int Set(std::string_view argument, std::string& error);
    int Advert(std::string_view argument, std::string& error);
    int DumpCommand(std::string_view argument, std::string& error);
    /// Loads the start scene if it is still to be loaded.
    void StartScene();

    GameHost& m_host;
    SceneProbe m_probe;
    std::ostream& m_out;
    std::ostream& m_err;
    std::optional<Start> m_start;  ///< still to be loaded
    bool m_sceneGiven = false;     ///< the scene was loaded before the script
};

}  // namespace app
