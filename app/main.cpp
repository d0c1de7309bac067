// plinkrow: the game in a window, or headless for scripts, tests and screenshots.

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/ScenarioRunner.h"
#include "app/StdioStream.h"
#include "app/Window.h"

namespace {

// The windowless run: load, step, run the script, write the screenshot.
int RunWindowless(const app::Options& options) {
    app::GameHost host(options);
    if (!host.HasScene(options.scene)) {
        std::fprintf(stderr, "plinkrow: --scene: no scene named \"%s\"\n", options.scene.c_str());
        return 2;
    }
    const app::ScenarioRunner::Start start{options.scene, options.FramesBeforeScript()};
    if (options.script) {
        // The runner loads the scene itself, after the script's `set` lines changed the save.
        app::StdioStream out(stdout);
        app::StdioStream err(stderr);
        const int code = app::ScenarioRunner(host, out, err).RunFile(*options.script, start);
        if (code != app::ScenarioRunner::kPassed) return code;
    } else {
        host.LoadScene(start.scene);
        host.StepFrames(start.frames);
    }
    if (options.screenshot) {
        const std::string error = host.Screenshot(*options.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "plinkrow: --screenshot: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        app::Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "plinkrow: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        app::StdioStream(stdout) << app::Options::Usage() << '\n'
                                 << app::ScenarioRunner::Commands();
        return 0;
    }
    int code = 1;
    try {
        code = options->Windowless() ? RunWindowless(*options) : app::Window::Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plinkrow: %s\n", e.what());
        // A player who started the game from a desktop has no terminal to read: say it in a box.
        // Without a display this fails at once and the terminal's line stands alone.
        if (!options->Windowless())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkrow", e.what(), nullptr);
        code = 1;
    }
    SDL_Quit();
    return code;
}
