#pragma once
// Everything one run of the game needs, built from the command line: the save database, the
// services, the sound output, the random seed, the engine with every scene registered, and the
// frame stepping. main, the scenario runner and the test fixture all run the game through it, so
// a headless test sees the same wiring a player gets, only with fakes behind the services.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "platform/services/LocalDateTime.h"

namespace engine {
class Engine;
class Scene;
class PrefsDatabase;
class AudioOutput;
class MixerAudioOutput;
class RecordingAudioOutput;
}  // namespace engine

namespace services {
class AdService;
class AppControl;
class Clock;
class DeviceLanguage;
class GameServices;
class ShareSheet;
class StoreOpener;
class FakeAdService;
class FakeAppControl;
class FakeGameServices;
class FakeShareSheet;
class FakeStoreOpener;
class FixedClock;
class ScreenCapture;
}  // namespace services

struct SDL_Renderer;

namespace app {

class QuitSignal;

class GameHost {
  public:
    /// The frame time of a windowless run.
    static constexpr float kFixedStepSec = 1.0f / 60.0f;
    /// The date a windowless run sees without --date: a fixed Wednesday noon, so runs repeat.
    static constexpr services::LocalDateTime kHeadlessDate{2025, 1, 1, 12, 0, 0, 3};

    /// Builds the run; no scene is loaded yet. Windowless (options.Windowless()) it asks SDL for
    /// the offscreen video and dummy audio drivers, installs the recording fakes of every
    /// service, records sound instead of playing it and seeds the random source with --seed or
    /// 1. With a window it installs the local services that exist, makes the mixer (OpenSound
    /// opens it) and seeds from --seed or the time. Throws std::runtime_error when the save folder
    /// or its database cannot be used. One GameHost at a time: it owns the process-wide services,
    /// audio and prefs.
    explicit GameHost(Options options);
    /// Banks every reward in flight and finishes every wallet count (the game is quitting), then
    /// unloads the scene and puts the services, the sound output and the current database back
    /// to none; the database tries its kept writes a last time as it closes.
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    const Options& options() const { return m_options; }
    bool windowless() const { return m_options.Windowless(); }
    /// The folder holding the save database.
    const std::filesystem::path& dataDir() const { return m_dataDir; }
    /// The seed the random source was given.
    std::uint64_t seed() const { return m_seed; }

    engine::Engine& engine() { return *m_engine; }
    /// The active scene, or nullptr before the first load.
    engine::Scene* scene() const;
    engine::PrefsDatabase& prefs() { return *m_prefs; }
    const engine::PrefsDatabase& prefs() const { return *m_prefs; }

    /// Whether a scene of that name is registered.
    bool HasScene(std::string_view name) const;
    /// Loads a registered scene (at once between frames, at the frame's end inside one);
    /// false for an unknown name.
    bool LoadScene(std::string_view name);

    /// Runs one frame of that many wall-clock seconds (a window passes the measured time).
    void Step(float unscaledDeltaSec);
    /// Step in two halves (see Engine::Update): a window updates its first frame while it
    /// opens, on another thread, and draws it once it is open.
    void Update(float unscaledDeltaSec);
    void FinishFrame();
    /// Runs n frames of kFixedStepSec.
    void StepFrames(int n);
    /// Runs frames of kFixedStepSec until `seconds` have passed: ceil(seconds × 60) frames.
    /// Returns how many ran.
    int StepSeconds(double seconds);
    /// Frames run since the host was built.
    std::uint64_t frame() const { return m_frame; }
    /// Frames the active scene has run since it was loaded (0 before its first frame).
    std::uint64_t framesInScene() const;

    /// The back key went down (Escape, the phone's back button): both the engine's key and the
    /// services' back key see it in the next frame.
    void PressBack();
    /// The window's renderer: from now on a screen capture reads the frame it drew (asked at the
    /// end of a frame, before it is presented). nullptr goes back to drawing the active scene
    /// offscreen. The renderer must outlive the host or be detached first.
    void AttachScreen(SDL_Renderer* renderer);
    /// With a window: starts opening the sound device in the background (the first frame is
    /// shown by then, and SDL is started); sounds played before it is ready are kept until it
    /// is. Later calls, and windowless runs, do nothing.
    void OpenSound();
    /// Whether the game asked to quit (AppControl::Quit) in this run.
    bool QuitRequested() const;

    /// Renders the active scene into an offscreen 720 × 1280 target and writes it as a 24-bit
    /// PNG. Returns an empty string on success, else why it failed. Call between frames.
    std::string Screenshot(const std::filesystem::path& file);

    // The recording fakes of a windowless run, for tests and scripts to script and inspect;
    // nullptr with a window.
    services::FakeAdService* fakeAdverts() const { return m_fakeAdverts; }
    services::FakeGameServices* fakeGames() const { return m_fakeGames; }
    services::FakeShareSheet* fakeShare() const { return m_fakeShare; }
    services::FakeStoreOpener* fakeStore() const { return m_fakeStore; }
    services::FakeAppControl* fakeApp() const { return m_fakeApp; }
    /// The clock the game sees when it is a fixed one (windowless, or --date); else nullptr.
    services::FixedClock* fixedClock() const { return m_fixedClock; }
    /// Every sound the game played, windowless; nullptr with a window.
    engine::RecordingAudioOutput* audioRecorder() const { return m_audioRecorder; }

  private:
    void InstallFakes();
    void InstallLocalServices();
    /// Makes the installed services the ones game code reaches.
    void PublishServices();

    Options m_options;
    std::filesystem::path m_dataDir;
    std::uint64_t m_seed = 1;
    std::uint64_t m_frame = 0;
    std::uint64_t m_sceneFrames = 0;
    std::uint64_t m_sceneLoads = 0;  ///< the engine's scene loads m_sceneFrames counts after
    std::unique_ptr<engine::PrefsDatabase> m_prefs;
    std::unique_ptr<services::AdService> m_adverts;
    std::unique_ptr<services::GameServices> m_games;
    std::unique_ptr<services::ShareSheet> m_share;
    std::unique_ptr<services::StoreOpener> m_store;
    std::unique_ptr<services::DeviceLanguage> m_language;
    std::unique_ptr<services::Clock> m_clock;
    std::unique_ptr<services::AppControl> m_app;
    std::unique_ptr<services::ScreenCapture> m_capture;
    std::unique_ptr<engine::AudioOutput> m_audio;
    // Typed views of the owned services above, where they are fakes (or the fixed clock).
    services::FakeAdService* m_fakeAdverts = nullptr;
    services::FakeGameServices* m_fakeGames = nullptr;
    services::FakeShareSheet* m_fakeShare = nullptr;
    services::FakeStoreOpener* m_fakeStore = nullptr;
    services::FakeAppControl* m_fakeApp = nullptr;
    services::FixedClock* m_fixedClock = nullptr;
    engine::RecordingAudioOutput* m_audioRecorder = nullptr;
    engine::MixerAudioOutput* m_mixer = nullptr;  // with a window: m_audio
    QuitSignal* m_quit = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace app
