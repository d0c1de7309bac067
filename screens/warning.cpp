/*
 * Chooses the notice by device language.
 */
#include "screens/warning.h"

#include <string>

#include "platform/services/DeviceLanguage.h"
#include "platform/services/Services.h"

void warning::Start() {
    text = GetComponent<engine::Text>();
}

void warning::Update() {
    if (!text) return;
    const bool korean = services::Services::Language().LanguageCode() == "ko";
    const std::string_view wanted = korean ? kKorean : kEnglish;
    // Comparing first avoids setting the same text every frame, while a language change still gets
    // through.
    if (text->text() != wanted) text->SetText(std::string(wanted));
}
