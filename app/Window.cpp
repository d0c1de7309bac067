#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/FramePacer.h"
#include "app/GameHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/services/SdlDeviceLanguage.h"

namespace app {

namespace {

constexpr int kCanvasWidth = 720;
constexpr int kCanvasHeight = 1280;
// Frames longer than this (a drag of the window, a breakpoint) count as this long, so the game
// never leaps.
constexpr float kMaxFrameSec = 0.1f;

void SayNoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "plinkrow: no display to open a window on (%s); run it under a virtual one: "
                 "xvfb-run -s \"-screen 0 800x1400x24\" plinkrow, or use --headless\n",
                 why.c_str());
}

bool HasDisplayVariable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// SDL's video drivers that show nothing: asking for one is asking for --headless.
bool ShowsNothing(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

void SayShowsNothing(const std::string& driver) {
    SayNoDisplay("SDL's video driver is \"" + driver + "\", which shows nothing");
}

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The frame loop and the translation of SDL events into the game's input.
class FrameLoop {
  public:
    FrameLoop(GameHost& host, SDL_Window* window, SDL_Renderer* sdlRenderer,
              engine::FontLibrary fonts, std::vector<engine::RasterizedSprite> sprites)
        : m_host(host),
          m_window(window),
          m_sdlRenderer(sdlRenderer),
          m_renderer(sdlRenderer, std::move(fonts)) {
        m_renderer.sprites().Adopt(std::move(sprites));
        // SDL's software renderer keeps the window's pixels between presents, so a frame that
        // would draw what is shown already (a static screen) is neither drawn nor presented.
        SDL_RendererInfo info{};
        m_keepsPixels = SDL_GetRendererInfo(sdlRenderer, &info) == 0 &&
                        (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        m_host.engine().SetDrawHook([this](engine::Scene& scene) {
            if (m_keepsPixels) {
                m_drew = m_renderer.DrawIfChanged(scene) || m_drew;
                return;
            }
            m_renderer.Draw(scene);
            m_drew = true;
        });
    }
    ~FrameLoop() { m_host.engine().SetDrawHook(nullptr); }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Run(int maxFrames, bool firstUpdated) {
        const double ticksPerSec = static_cast<double>(SDL_GetPerformanceFrequency());
        // Presenting may or may not wait for the display (SDL's software renderer claims vsync
        // and does not wait without a refresh rate), so the loop keeps the pace itself: with a
        // presenting that waits, what is left of the slot to sleep is next to nothing.
        FramePacer pacer(GameHost::kFixedStepSec);
        Uint64 last = SDL_GetPerformanceCounter();
        float frameSec = GameHost::kFixedStepSec;
        for (int frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
            // The first frame was updated while the window opened: it is drawn, and what
            // happened meanwhile is the next frame's input.
            const bool updated = frame == 0 && firstUpdated;
            if (!updated && !PollEvents()) return;
            m_drew = false;
            if (updated)
                m_host.FinishFrame();
            else
                m_host.Step(frameSec);
            if (m_drew) SDL_RenderPresent(m_sdlRenderer);
            // The device opens in the background once the first frame is on the screen.
            if (frame == 0) m_host.OpenSound();
            if (m_host.QuitRequested()) return;
            const double wait =
                pacer.WaitSec(static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSec);
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
            const Uint64 now = SDL_GetPerformanceCounter();
            frameSec = std::min(static_cast<float>((now - last) / ticksPerSec), kMaxFrameSec);
            last = now;
        }
    }

  private:
    // False when the window was closed.
    bool PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                    m_renderer.Invalidate();  // exposed, resized, shown: drawn afresh
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_SPACE) engine::Input::PushKey(engine::Key::Space);
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                        m_host.PressBack();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // Touches arrive as finger events too; their mouse copies would press twice.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                        break;
                    Pointer(e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                            static_cast<float>(e.button.y));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP: {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(m_window, &w, &h);
                    Pointer(e.type == SDL_FINGERDOWN, e.tfinger.x * static_cast<float>(w),
                            e.tfinger.y * static_cast<float>(h));
                    break;
                }
                default:
                    break;
            }
        }
        return true;
    }

    // A press or release at a window point (window units, origin top-left).
    void Pointer(bool down, float x, float y) {
        int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
        SDL_GetWindowSize(m_window, &windowW, &windowH);
        SDL_GetRendererOutputSize(m_sdlRenderer, &outputW, &outputH);
        if (windowW <= 0 || windowH <= 0) return;
        // On a high-density display the renderer has more pixels than the window has units.
        const engine::Vector2 pixel{x * static_cast<float>(outputW) / static_cast<float>(windowW),
                                    y * static_cast<float>(outputH) / static_cast<float>(windowH)};
        const engine::Vector2 canvas = m_renderer.ScreenToCanvas(pixel);
        engine::Input::PushPointer(
            {down ? engine::PointerPhase::Down : engine::PointerPhase::Up, canvas});
    }

    GameHost& m_host;
    SDL_Window* m_window;
    SDL_Renderer* m_sdlRenderer;
    engine::Renderer m_renderer;
    bool m_keepsPixels = false;  // the renderer's window keeps its pixels between presents
    bool m_drew = false;         // this frame drew something to present
};

// What the first frame needs besides the window: the game (its save, services and loaded scene)
// and the fonts' lookup. Neither needs the display.
struct Prepared {
    std::unique_ptr<GameHost> host;
    bool sceneFound = false;
    bool firstUpdated = false;  // the first frame's update ran: it is to be drawn
    engine::FontLibrary fonts;
    std::vector<engine::RasterizedSprite> sprites;  // the first frame shows
};

std::unique_ptr<Prepared> Prepare(const Options& options) {
    // The fonts are looked up on a thread of their own meanwhile: nothing here needs them.
    std::future<engine::FontLibrary> fonts =
        std::async(std::launch::async, [] { return engine::FontLibrary(); });
    auto host = std::make_unique<GameHost>(options);
    const bool found = host->HasScene(options.scene);
    if (found) host->LoadScene(options.scene);
    // Its first frame updated too, drawn by the window once it is open, and the sprites that
    // frame shows rasterised, so drawing it does not wait for them.
    const bool update = found && (!options.frames || *options.frames > 0);
    if (update) host->Update(GameHost::kFixedStepSec);
    std::vector<engine::RasterizedSprite> sprites;
    if (const engine::Scene* scene = host->scene())
        sprites = engine::Renderer::RasterizeShown(*scene);
    return std::unique_ptr<Prepared>(
        new Prepared{std::move(host), found, update, fonts.get(), std::move(sprites)});
}

}  // namespace

void Window::FitToDisplay(int usableWidth, int usableHeight, int& width, int& height) {
    height = usableHeight * 9 / 10;
    width = height * kCanvasWidth / kCanvasHeight;
    if (width > usableWidth * 9 / 10) {
        width = usableWidth * 9 / 10;
        height = width * kCanvasHeight / kCanvasWidth;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
}

int Window::Run(const Options& options) {
    if (!HasDisplayVariable()) {
        SayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 1;
    }
    // Before anything is prepared, so that a start that cannot show leaves the save untouched.
    if (const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER); asked && ShowsNothing(asked)) {
        SayShowsNothing(asked);
        return 1;
    }
    // The game is prepared on a second thread while SDL connects to the display and opens the
    // window, and handed over before the first frame; a failure to prepare it (the save cannot
    // be read) is thrown here, on this thread, once the window is up.
    // The result is handed over as soon as it is made; the thread's own exit is waited for
    // only when the start ends.
    // SDL's hints are not safe to read on one thread while another starts SDL's video, so the
    // device's language (a hint SDL reads) is read here, once, before the game is prepared.
    Options preparedOptions = options;
    if (!preparedOptions.lang) preparedOptions.lang = services::SdlDeviceLanguage().LanguageCode();
    std::packaged_task<std::unique_ptr<Prepared>(const Options&)> prepare(Prepare);
    std::future<std::unique_ptr<Prepared>> preparing = prepare.get_future();
    std::jthread preparer(std::move(prepare), std::cref(preparedOptions));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SayNoDisplay(std::string("SDL cannot start its video: ") + SDL_GetError());
        return 1;
    }
    struct VideoGuard {
        ~VideoGuard() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } videoGuard;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (ShowsNothing(driver)) {
        SayShowsNothing(driver);
        return 1;
    }

    std::unique_ptr<Prepared> prepared;  // before the window: the game outlives it
    SDL_Rect usable{0, 0, kCanvasWidth, kCanvasHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int width = 0, height = 0;
    FitToDisplay(usable.w, usable.h, width, height);
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Plinkrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        SayNoDisplay(std::string("SDL cannot open a window: ") + SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        // No GPU path (a bare X server, a remote session): software still runs the game.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        std::fprintf(stderr, "plinkrow: cannot draw into the window: %s\n", SDL_GetError());
        return 1;
    }

    prepared = preparing.get();
    if (!prepared->sceneFound) {
        std::fprintf(stderr, "plinkrow: --scene: no scene named \"%s\"\n", options.scene.c_str());
        return 2;
    }
    GameHost& host = *prepared->host;
    host.AttachScreen(renderer.get());  // a share reads the frame the window drew
    FrameLoop loop(host, window.get(), renderer.get(), std::move(prepared->fonts),
                   std::move(prepared->sprites));
    loop.Run(options.frames ? *options.frames : -1, prepared->firstUpdated);
    host.AttachScreen(nullptr);  // the renderer goes before the host
    return 0;
}

}  // namespace app
