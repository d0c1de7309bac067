/*
 * Rewrites the text only when the language differs from the one last written; m_shownKo starts at
 * -1, so the first Update writes.
 */
#include "screens/textKo.h"

#include "run/RunState.h"

void textKo::OnEnable() {
    Start();
    Update();
}

void textKo::Start() {
    text = GetComponent<engine::Text>();
}

void textKo::Update() {
    if (!text || m_shownKo == RunState::ko) return;
    m_shownKo = RunState::ko;
    text->SetText(m_shownKo == 1 ? Join(textKor01, textKor02, textKor03)
                                 : Join(textEn01, textEn02, textEn03));
}

std::string textKo::Join(const std::string& a, const std::string& b, const std::string& c) {
    // An empty second line with a filled third still keeps its break.
    if (b.empty() && c.empty()) return a;
    if (c.empty()) return a + "\n" + b;
    return a + "\n" + b + "\n" + c;
}
