#pragma once
// The scene "game" after its start-up frame, from a fresh process state, with the handles the
// screen tests share: objects by name (also switched-off ones), reopening a screen so that it
// works itself out again, the enciphered store and the sounds played.

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/FixedClock.h"
#include "platform/services/LocalDateTime.h"
#include "run/GameManager.h"
#include "run/RunState.h"
#include "screens/DailyBonus.h"
#include "tests/support/SceneFixture.h"

class PanelFixture : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    /// A fresh process state, the scene "game" and its start-up frame.
    void Launch() {
        RunState::ResetToClassSetUp();
        DailyBonus::days = 0;
        DailyBonus::daybonustext = 0;
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
    }
    /// Quits and comes back on `date` (same save folder), as a player does on another day.
    void RelaunchOn(int year, int month, int day) {
        options().date = Date(year, month, day);
        Relaunch();
        Launch();
    }
    static services::LocalDateTime Date(int year, int month, int day) {
        return *services::LocalDateTime::FromCivil(year, month, day, 12);
    }

    GameManager& gm() { return *Scene().Find("GameManager")->GetComponent<GameManager>(); }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = Scene().FindIncludingInactive(name);
        if (!o) throw std::logic_error("no object named " + name);
        return *o;
    }
    template <class T>
    T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::logic_error("no such component on " + name);
        return *c;
    }
    /// Switches the screen off and on, so that it works itself out from the state now.
    void Reopen(const std::string& name) {
        Object(name).SetActive(false);
        Object(name).SetActive(true);
    }
    static int Stored(const char* key, int def = -1) {
        return engine::SecurePrefs::GetInt(key, def);
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : AudioRecorder().Plays()) n += p.clipName == clip;
        return n;
    }
};
