#pragma once
// The scenario runner: a script of one command a line drives a headless game and checks it.
// The commands and exit codes are listed by Commands() (and plinkrow --help).

#include <filesystem>
#include <iosfwd>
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

    /// Drives `host`; dumps go to `out`, one line each, and messages to `err`.
    ScenarioRunner(GameHost& host, std::ostream& out, std::ostream& err);

    /// Runs the script's lines in order. Stops at the first failed expect (kExpectFailed, with
    /// "line N: expect ..." saying what differed) or at the first line it cannot carry out
    /// (kScriptError, "line N: ..."); kPassed when every line ran.
    int Run(std::istream& script);
    /// Run() on a file; kScriptError with a message when it cannot be read.
    int RunFile(const std::filesystem::path& file);

    /// The command reference for --help.
    static std::string Commands();

  private:
    // Each returns an exit code; `error` is the message after "line N: ".
    int Execute(std::string_view command, std::string_view argument, std::string& error);
    int Expect(std::string_view argument, std::string& error);

    GameHost& m_host;
    SceneProbe m_probe;
    std::ostream& m_out;
    std::ostream& m_err;
};

}  // namespace app
