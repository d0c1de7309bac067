/*
 * Runs the opening as a small step machine: Update moves on by time or by the stored flag, Touch
 * by hand, and both meet in the one step variable.
 */
#include "screens/quorvale.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "run/SaveKeys.h"

void quorvale::Start() {
    step = 1;
    timer = 0;
    warningSeen = engine::Prefs::GetInt(SaveKeys::kWarning, 0);
}

void quorvale::Update() {
    if (step == 1) {
        timer += engine::Time::deltaTime();
        if (timer > kLogoSec) {
            step = 2;
            timer = 0;
        }
    }
    // Not an else: when the logo times out with the flag already set, steps 2, 3 and the load all
    // follow in the same frame.
    if (step == 2) {
        if (warningSeen == 0) {
            if (logo) logo->SetActive(false);
            if (scbutton) scbutton->SetActive(false);
            if (tex) tex->SetActive(true);
        } else {
            step = 3;
        }
    }
    // Touches may carry the step past 3 before the load takes effect: any of them leaves.
    if (step >= 3 && !m_leaving) {
        m_leaving = true;
        engine::Prefs::SetInt(SaveKeys::kWarning, 1);
        engine::SceneManager::LoadScene("game");
    }
}

void quorvale::Touch() {
    step += 1;
}
