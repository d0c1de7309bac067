#pragma once
// The scene "game" after its start-up frame, from a fresh process state and a fresh save
// folder, with the handles the wallet, item, boost, continue and record tests share.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "run/GameManager.h"
#include "run/RunState.h"
#include "run/WalletCount.h"
#include "tests/support/SceneFixture.h"

class WalletGame : public SceneFixture {
  protected:
    void SetUp() override {
        RunState::ResetToClassSetUp();
        Host();  // the save database is open from here on, so a test may seed it first
        Seed();
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
        CloseDailyBonus();
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    /// Stored values the first start-up should load; none by default.
    virtual void Seed() {}

    GameManager& gm() { return *Scene().Find("GameManager")->GetComponent<GameManager>(); }
    engine::GameObject& Object(std::string_view name) {
        engine::GameObject* o = Scene().FindIncludingInactive(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }

    /// Stores the wallet and loads it as a run set-up does (no count is left running).
    void SetWallet(int diamonds) {
        engine::SecurePrefs::SetInt("dia", diamonds);
        gm().records.LoadProgress();
    }
    int Stored() const { return engine::SecurePrefs::GetInt("dia", -1); }
    /// Frames until no wallet count runs (or the limit).
    void FinishCounts(int limit = 2000) {
        for (int n = 0; WalletCount::Running() > 0 && n < limit; ++n) Frames(1);
    }

    int Plays(std::string_view clip) {
        int n = 0;
        for (const auto& p : AudioRecorder().Plays()) n += p.clipName == clip;
        return n;
    }

    /// Frames until `state` leaves `from` (or the limit); how many ran.
    int FramesWhile(int from, int limit = 2000) {
        int n = 0;
        for (; GameManager::state == from && n < limit; ++n) Frames(1);
        return n;
    }

    /// An endless run through its count-down into play.
    void StartEndlessPlay() {
        GameManager::state = StateCode::kEndlessAsked;
        Frames(1);
        FramesWhile(StateCode::kEndlessCountdown);
        ASSERT_EQ(GameManager::state, StateCode::kEndlessPlay);
    }
};
