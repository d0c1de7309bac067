#pragma once
// A small headless "game" scene for the run services: a canvas named "Canvas" with the three
// wallet targets, a pool with a "dia" template, an InstanceManager, an SEmanager on an object
// with an AudioSource, a recording audio output and a fresh preference database in a
// temporary folder. Frames are 1/60 s.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "run/ClearDiaAni.h"
#include "run/InstanceManager.h"
#include "run/ObjectPooler.h"
#include "run/RunState.h"
#include "run/SEmanager.h"
#include "run/SoundLibrary.h"
#include "run/WalletCount.h"

// A folder of its own under the system temp folder, removed with its contents at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "run-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

class RewardScene : public ::testing::Test {
  protected:
    static constexpr float kFrameSec = 1.0f / 60.0f;
    static constexpr engine::Vector3 kTarget01{-250, 560, 0};
    static constexpr engine::Vector3 kTarget03{250, 500, 0};
    static constexpr engine::Vector3 kTarget04{0, 620, 0};

    // Set before Load() to change the scene.
    int diaCopies = 2;
    bool diaExpands = false;
    std::function<void(engine::Scene&)> moreObjects;

    // The loaded scene's objects (refreshed by every Load).
    engine::GameObject* canvas = nullptr;
    engine::GameObject* target01 = nullptr;
    engine::GameObject* target03 = nullptr;
    engine::GameObject* target04 = nullptr;
    ObjectPooler* pool = nullptr;
    InstanceManager* manager = nullptr;
    SEmanager* se = nullptr;

    engine::RecordingAudioOutput audio;

    void SetUp() override {
        engine::Time::Reset();
        RunState::dia = 0;
        prefs = std::make_unique<engine::PrefsDatabase>(dir.Path());
        engine::PrefsDatabase::SetCurrent(prefs.get());
        engine::Audio::SetOutput(&audio);
        game.SetFrameStartHook(
            [this] { audio.SetFrame(static_cast<std::int64_t>(engine::Time::frameCount())); });
        game.RegisterScene("game", [this](engine::Scene& s) { Build(s); });
        game.RegisterScene("empty", [](engine::Scene&) {});
    }

    void TearDown() override {
        game.LoadScene("empty");
        engine::Audio::SetOutput(nullptr);
        engine::PrefsDatabase::SetCurrent(nullptr);
        engine::Time::Reset();
        RunState::dia = 0;
    }

    // Loads "game" and runs its first frame (the pool makes its copies in Start).
    void Load() {
        game.LoadScene("game");
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.Step(kFrameSec);
    }

    // Steps until `done` holds, at most `limit` frames; the frames stepped, or -1.
    int StepUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (done()) return frames;
        }
        return -1;
    }

    // Both the shown and the stored wallet.
    void SetWallet(int diamonds) {
        RunState::dia = diamonds;
        engine::SecurePrefs::SetInt("dia", diamonds);
    }
    int Stored() const { return engine::SecurePrefs::GetInt("dia", 0); }

    int PlaysOf(std::string_view clip) const {
        int n = 0;
        for (const auto& play : audio.Plays())
            if (play.clipName == clip) ++n;
        return n;
    }

    // The first pooled diamond that is flying, or nullptr.
    ClearDiaAni* Flying() const {
        for (engine::GameObject* o : pool->pooledObjects)
            if (o->activeInHierarchy()) return o->GetComponent<ClearDiaAni>();
        return nullptr;
    }

    engine::Engine game;

  private:
    static engine::Prefab DiaPrefab() {
        return {"dia", [](engine::Scene& s) -> engine::GameObject& {
                    engine::GameObject& dia = s.CreateObject("dia");
                    dia.SetActive(false);
                    // A placement the launcher must replace.
                    dia.transform().SetLocalScale({3, 3, 1});
                    dia.transform().SetLocalRotationZ(45);
                    engine::GameObject& label = s.CreateObject("Text", &dia);
                    auto& text = label.AddComponent<engine::Text>();
                    dia.AddComponent<ClearDiaAni>().textOj = &text;
                    return dia;
                }};
    }

    void Build(engine::Scene& s) {
        canvas = &s.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        target01 = &s.CreateObject("target01", canvas);
        target01->transform().SetLocalPosition(kTarget01);
        target03 = &s.CreateObject("target03", canvas);
        target03->transform().SetLocalPosition(kTarget03);
        target04 = &s.CreateObject("target04", canvas);
        target04->transform().SetLocalPosition(kTarget04);

        pool = &s.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
        pool->itemsToPool.push_back({DiaPrefab(), diaCopies, diaExpands});

        manager = &s.CreateObject("InstanceManager").AddComponent<InstanceManager>();
        manager->target01 = target01;
        manager->target03 = target03;
        manager->target04 = target04;

        engine::GameObject& seObject = s.CreateObject("SEmanager");
        seObject.AddComponent<engine::AudioSource>();
        se = &seObject.AddComponent<SEmanager>();
        se->panelSE = SoundLibrary::Clip("panelSE");
        se->buttonSE = SoundLibrary::Clip("buttonSE");
        se->jumpSE = SoundLibrary::Clip("jumpSE");
        se->boxTouchSE = SoundLibrary::Clip("boxTouchSE");
        se->boxDeadSE = SoundLibrary::Clip("boxDeadSE");
        se->boxClearSE = SoundLibrary::Clip("boxClearSE");
        se->diaSE = SoundLibrary::Clip("diaSE");
        se->lineLaserSE = SoundLibrary::Clip("lineLaserSE");
        se->matchboxSE = SoundLibrary::Clip("matchboxSE");
        se->itmesOnSE = SoundLibrary::Clip("itmesOnSE");
        se->bonuslineSE = SoundLibrary::Clip("bonuslineSE");
        se->doublebonusSE = SoundLibrary::Clip("doublebonusSE");

        if (moreObjects) moreObjects(s);
    }

    TempDir dir;
    std::unique_ptr<engine::PrefsDatabase> prefs;
};
