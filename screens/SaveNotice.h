#pragma once
// Tells the player, once a session, that progress could not be saved: when the save database
// has refused a write again after keeping it (a full or failing disk), a short notice shows for
// a few seconds, in the device's language, over whatever screen is up. It lets presses through.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

class SaveNotice : public engine::Component {
  public:
    static constexpr std::string_view kEnglish = "Progress could not be saved";
    static constexpr std::string_view kKorean = "진행 상황을 저장하지 못했습니다";
    /// How long the notice stays up, in unscaled seconds (it shows while the game clock stands).
    static constexpr double kShowSec = 6.0;

    /// Scene references: the notice, hidden until it is due, and its text.
    engine::GameObject* notice = nullptr;
    engine::Text* text = nullptr;

    /// Every frame: shows the notice when the database first asks for it, hides it when its
    /// time is up.
    void Update() override;

  private:
    double m_hideAtSec = -1.0;  // unscaled time at which the shown notice goes; -1: not shown
};
