#pragma once
// The scene "game" after its start-up frame, from a fresh process state, with the helpers the
// services' tests share.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/prefs/SecurePrefs.h"
#include "run/GameManager.h"
#include "run/WalletCount.h"
#include "tests/support/SceneFixture.h"

class ServicesFixture : public SceneFixture {
  protected:
    void SetUp() override {
        StartGame();
        CloseDailyBonus();
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    void StartGame() {
        RunState::ResetToClassSetUp();
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
    }
    GameManager& gm() { return *Scene().Find("GameManager")->GetComponent<GameManager>(); }
    engine::GameObject& Object(const char* name) {
        engine::GameObject* o = Scene().FindIncludingInactive(name);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
    // Switches the object and every parent on, as its panel's flow would; returns those it
    // switched on, for Conceal.
    std::vector<engine::GameObject*> Reveal(const char* name) {
        std::vector<engine::GameObject*> revealed;
        for (engine::GameObject* o = &Object(name); o; o = o->parent()) {
            if (!o->activeSelf()) revealed.push_back(o);
            o->SetActive(true);
        }
        return revealed;
    }
    // Switches off again what Reveal switched on, so the panel no longer covers the next one.
    static void Conceal(const std::vector<engine::GameObject*>& revealed) {
        for (engine::GameObject* o : revealed) o->SetActive(false);
    }
    // The stored wallet once every flight has landed and every count has run.
    int BankedDia() {
        Seconds(4);
        return engine::SecurePrefs::GetInt("dia", 0);
    }
};
