#pragma once
// The scene "game" after its start-up frame, from a fresh process state, with the helpers the
// scene-level tests of the lines share.

#include <string>
#include <vector>

#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"
#include "tests/support/SceneFixture.h"

class GameLines : public SceneFixture {
  protected:
    void SetUp() override {
        RunState::ResetToClassSetUp();
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
        CloseDailyBonus();
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    GameManager& gm() { return *Scene().Find("GameManager")->GetComponent<GameManager>(); }
    engine::GameObject& Object(const char* name) { return *Scene().FindIncludingInactive(name); }
    /// A free pooled copy, placed at height y and switched on in the given state.
    engine::GameObject& Spawn(const char* tag, float y, int state) {
        engine::GameObject* o = ObjectPooler::SharedInstance->GetPooledObject(tag);
        EXPECT_NE(o, nullptr) << tag;
        GameManager::state = state;
        o->transform().SetPosition({0, y, 0});
        o->SetActive(true);
        return *o;
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : AudioRecorder().Plays()) n += p.clipName == clip;
        return n;
    }
    std::size_t Active(const char* tag) { return Scene().FindGameObjectsWithTag(tag).size(); }
};
