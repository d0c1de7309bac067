#pragma once
// The first-launch notice that deleting the game deletes its data, in the device's language,
// asked anew every frame.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class warning : public engine::Component {
  public:
    static constexpr std::string_view kKorean = "게임이 지워지면\n게임데이터도 같이 사라집니다.";
    static constexpr std::string_view kEnglish =
        "If you delete this game,all game data will be gone.";

    /// The text of its own object, taken before the first frame.
    engine::Text* text = nullptr;

    void Start() override;
    /// Every frame: the Korean notice on a Korean device, else the English one.
    void Update() override;
};
