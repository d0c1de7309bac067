/*
 * Uses m_hideAtSec as both deadline and shown flag: while it is 0 or more, Update only waits to
 * hide the notice and does not ask the database.
 */
#include "screens/SaveNotice.h"

#include <string>

#include "platform/engine/Time.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/Services.h"

void SaveNotice::Update() {
    const double now = engine::Time::unscaledTime();
    if (m_hideAtSec >= 0.0) {
        if (now < m_hideAtSec) return;
        m_hideAtSec = -1.0;
        if (notice) notice->SetActive(false);
        return;
    }
    engine::PrefsDatabase* saves = engine::PrefsDatabase::Current();
    // TakeUnsavedNotice comes last, so it is not called when there is no notice to show.
    if (!saves || !notice || !saves->TakeUnsavedNotice()) return;
    const bool korean = services::Services::Language().LanguageCode() == "ko";
    if (text) text->SetText(std::string(korean ? kKorean : kEnglish));
    notice->SetActive(true);
    m_hideAtSec = now + kShowSec;
}
