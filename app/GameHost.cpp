#include "app/GameHost.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/QuitSignal.h"
#include "config/DevMode.h"
#include "config/ServiceIds.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixerAudioOutput.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SavePng.h"
#include "platform/services/BackKey.h"
#include "platform/services/DesktopShareSheet.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAppControl.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/FakeShareSheet.h"
#include "platform/services/FakeStoreOpener.h"
#include "platform/services/FixedClock.h"
#include "platform/services/FixedLanguage.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/OffscreenSceneCapture.h"
#include "platform/services/SceneOverlay.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/SdlDeviceLanguage.h"
#include "platform/services/SdlRendererCapture.h"
#include "platform/services/SdlStoreOpener.h"
#include "platform/services/Services.h"
#include "platform/services/SystemClock.h"
#include "run/InstanceManager.h"
#include "scenes/Scenes.h"

namespace app {

namespace {

std::filesystem::path DefaultDataDir() {
    char* path = SDL_GetPrefPath("quorvale", "plinkrow");
    if (path == nullptr)
        throw std::runtime_error(std::string("no save folder for this user: ") + SDL_GetError() +
                                 " (use --data-dir DIR)");
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

// The house adverts' failure switches, from PLINKROW_ADS ("fail-load", "fail-show" or both,
// comma-separated); unknown words are said once and ignored.
services::HouseAdService::Settings HouseAdSettings() {
    const char* value = std::getenv("PLINKROW_ADS");
    if (value == nullptr) return {};
    std::string unknown;
    auto settings = services::HouseAdService::Settings::FromText(value, &unknown);
    if (!unknown.empty())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "PLINKROW_ADS: ignored '%s' (known: fail-load, fail-show)", unknown.c_str());
    return settings;
}

std::vector<services::LocalGameServices::Entry> Entries(
    const std::vector<ServiceIds::NamedId>& named) {
    std::vector<services::LocalGameServices::Entry> entries;
    for (const auto& n : named) entries.push_back({n.id, n.title});
    return entries;
}

std::uint64_t SeedFromTime() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

GameHost::GameHost(Options options) : m_options(std::move(options)) {
    if (windowless()) {
        // Override, not default: an environment that names a real driver must not give a
        // headless run a window or a sound device.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }

    m_dataDir = m_options.dataDir ? *m_options.dataDir : DefaultDataDir();
    m_prefs = std::make_unique<engine::PrefsDatabase>(m_dataDir);
    engine::PrefsDatabase::SetCurrent(m_prefs.get());

    services::Services::Reset();
    // The share picture and other throw-away files live beside the saves, so --data-dir keeps
    // a run (or a test) to its own folder.
    services::Services::SetTemporaryCacheFolder(m_dataDir / "cache");
    if (windowless())
        InstallFakes();
    else
        InstallLocalServices();
    engine::Audio::SetOutput(m_audio.get());
    // Until a window attaches its renderer, a capture draws the active scene offscreen at the
    // canvas's reference size.
    AttachScreen(nullptr);

    m_seed = m_options.seed ? *m_options.seed : (windowless() ? 1 : SeedFromTime());
    engine::Random::Seed(m_seed);
    engine::Time::Reset();
    engine::Input::EndFrame();  // nothing queued by an earlier run reaches this one

    m_engine = std::make_unique<engine::Engine>();
    // Service callbacks and the back key belong to the frame about to run, never to the middle
    // of an Update.
    m_engine->SetFrameStartHook([] {
        services::Services::Back().BeginFrame();
        services::Services::Events().DrainEvents();
    });
    config::devPanel = m_options.dev;  // read by the scene builders
    RegisterScenes(*m_engine);
}

GameHost::~GameHost() {
    // However the run ends (the window closed, the exit panel's QUIT, a termination signal, the
    // end of a script), what the player earned is banked before the scene and the store go.
    InstanceManager::BankEverythingBeforeQuit();
    m_engine.reset();  // the scene's components may still reach services, audio and prefs
    services::Services::Reset();
    engine::Audio::SetOutput(nullptr);
    if (engine::PrefsDatabase::Current() == m_prefs.get())
        engine::PrefsDatabase::SetCurrent(nullptr);
}

void GameHost::InstallFakes() {
    services::MainThreadQueue& queue = services::Services::Events();
    auto adverts = std::make_unique<services::FakeAdService>(queue);
    auto games = std::make_unique<services::FakeGameServices>(queue);
    auto share = std::make_unique<services::FakeShareSheet>();
    auto store = std::make_unique<services::FakeStoreOpener>();
    auto app = std::make_unique<services::FakeAppControl>();
    auto clock = std::make_unique<services::FixedClock>(m_options.date.value_or(kHeadlessDate));
    auto audio = std::make_unique<engine::RecordingAudioOutput>();
    // PLINKROW_ADS fails the fakes' loads or shows as it does the house adverts'.
    const services::HouseAdService::Settings failures = HouseAdSettings();
    adverts->SetFailLoads(failures.failLoads);
    adverts->SetFailShows(failures.failShows);
    m_fakeAdverts = adverts.get();
    m_fakeGames = games.get();
    m_fakeShare = share.get();
    m_fakeStore = store.get();
    m_fakeApp = app.get();
    m_fixedClock = clock.get();
    m_audioRecorder = audio.get();
    m_adverts = std::move(adverts);
    m_games = std::move(games);
    m_share = std::move(share);
    m_store = std::move(store);
    m_app = std::move(app);
    m_clock = std::move(clock);
    m_audio = std::move(audio);
    m_language = std::make_unique<services::FixedLanguage>(m_options.lang.value_or("en"));

    PublishServices();
}

void GameHost::PublishServices() {
    services::Services::SetAdverts(m_adverts.get());
    services::Services::SetGames(m_games.get());
    services::Services::SetShare(m_share.get());
    services::Services::SetStore(m_store.get());
    services::Services::SetLanguage(m_language.get());
    services::Services::SetLocalClock(m_clock.get());
    services::Services::SetApp(m_app.get());
}

void GameHost::InstallLocalServices() {
    services::MainThreadQueue& queue = services::Services::Events();
    m_adverts = std::make_unique<services::HouseAdService>(queue, HouseAdSettings());
    m_games = std::make_unique<services::LocalGameServices>(
        m_dataDir / engine::PrefsDatabase::kFileName, queue, Entries(ServiceIds::Leaderboards()),
        Entries(ServiceIds::Achievements()));
    m_share = std::make_unique<services::DesktopShareSheet>();
    m_store = std::make_unique<services::SdlStoreOpener>(ServiceIds::StorePackageIds());
    if (m_options.lang)
        m_language = std::make_unique<services::FixedLanguage>(*m_options.lang);
    else
        m_language = std::make_unique<services::SdlDeviceLanguage>();
    if (m_options.date) {
        auto clock = std::make_unique<services::FixedClock>(*m_options.date);
        m_fixedClock = clock.get();
        m_clock = std::move(clock);
    } else {
        m_clock = std::make_unique<services::SystemClock>();
    }
    auto quit = std::make_unique<QuitSignal>();
    m_quit = quit.get();
    m_app = std::move(quit);
    auto mixer = std::make_unique<engine::MixerAudioOutput>(false);
    m_mixer = mixer.get();
    m_audio = std::move(mixer);

    PublishServices();
}

void GameHost::AttachScreen(SDL_Renderer* renderer) {
    if (renderer) {
        m_capture = std::make_unique<services::SdlRendererCapture>(renderer);
    } else {
        m_capture = std::make_unique<services::OffscreenSceneCapture>(
            [this] { return scene(); }, engine::OffscreenTarget::kDefaultWidth,
            engine::OffscreenTarget::kDefaultHeight);
    }
    services::Services::SetCapture(m_capture.get());
}

engine::Scene* GameHost::scene() const {
    return m_engine->activeScene();
}

bool GameHost::HasScene(std::string_view name) const {
    return m_engine->HasScene(name);
}

bool GameHost::LoadScene(std::string_view name) {
    return m_engine->LoadScene(name);
}

void GameHost::Step(float unscaledDeltaSec) {
    Update(unscaledDeltaSec);
    FinishFrame();
}

void GameHost::Update(float unscaledDeltaSec) {
    if (m_audioRecorder) m_audioRecorder->SetFrame(static_cast<std::int64_t>(m_frame + 1));
    m_sceneFrames = framesInScene();
    m_sceneLoads = m_engine->sceneLoads();
    m_engine->Update(unscaledDeltaSec);
}

void GameHost::FinishFrame() {
    m_engine->FinishFrame();
    ++m_frame;
    ++m_sceneFrames;  // read as 0 when the frame ended in a scene load
}

std::uint64_t GameHost::framesInScene() const {
    return m_engine->sceneLoads() == m_sceneLoads ? m_sceneFrames : 0;
}

void GameHost::StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step(kFixedStepSec);
}

int GameHost::StepSeconds(double seconds) {
    // The small allowance keeps 0.5 s at 30 frames despite 0.5 × 60 rounding up in binary.
    const int frames = seconds > 0 ? static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)) : 0;
    StepFrames(frames);
    return frames;
}

void GameHost::PressBack() {
    engine::Input::PushKey(engine::Key::Back);
    services::Services::Back().Press();
}

std::string GameHost::Screenshot(const std::filesystem::path& file) {
    engine::Scene* active = scene();
    if (active == nullptr) return "no scene is loaded";
    engine::OffscreenTarget target;
    if (!target.ok()) return target.error();
    engine::Renderer renderer(target.renderer());  // dies before the target's textures go
    renderer.Draw(*active);
    std::string error;
    if (!engine::SavePng(target.renderer(), file.string(), &error)) return error;
    return {};
}

void GameHost::OpenSound() {
    if (m_mixer) m_mixer->Open();
}

bool GameHost::QuitRequested() const {
    if (m_quit) return m_quit->Requested();
    return m_fakeApp && m_fakeApp->QuitRequests() > 0;
}

}  // namespace app
