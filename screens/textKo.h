#pragma once
// A fixed text authored in English and Korean; shows the lines of the game's language.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class textKo : public engine::Component {
  public:
    std::string textEn01, textEn02, textEn03;
    std::string textKor01, textKor02, textKor03;
    /// The text of its own object, taken before the first frame.
    engine::Text* text = nullptr;

    /// Also when its object is switched on, so a panel opened during a frame is drawn in the
    /// game's language from its first frame, never with the authored English of another.
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// The lines joined: one line alone, two with a break, three with breaks between all.
    static std::string Join(const std::string& a, const std::string& b, const std::string& c);

  private:
    int m_shownKo = -1;  // the language last written; the lines are fixed, so only it matters
};
