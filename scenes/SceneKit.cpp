#include "scenes/SceneKit.h"

#include "screens/score1.h"
#include "screens/textKo.h"

using namespace engine;

namespace kit {

GameObject& Counter(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float font,
                    Color color, TextAlign align) {
    GameObject& o = ui::Label(parent, name, "", pos, size, font, color, align);
    o.AddComponent<score1>();
    return o;
}

GameObject& Words(GameObject& parent, const char* name, const char* en, const char* kor,
                  Vector2 pos, Vector2 size, float font) {
    GameObject& o = ui::Label(parent, name, en, pos, size, font);
    auto& words = o.AddComponent<textKo>();
    words.textEn01 = en;
    words.textKor01 = kor;
    return o;
}

GameObject& WordsButton(GameObject& parent, const char* name, const char* en, const char* kor,
                        Vector2 pos, Vector2 size, const ui::ButtonStyle& style) {
    GameObject& b = ui::MakeButton(parent, name, en, pos, size, style);
    if (GameObject* label = b.FindChild(std::string(name) + "Label")) {
        auto& words = label->AddComponent<textKo>();
        words.textEn01 = en;
        words.textKor01 = kor;
    }
    return b;
}

Button& ButtonOf(GameObject& o) {
    return *o.GetComponent<Button>();
}

void Show(Button& b, const char* label, GameObject& target, bool shown) {
    b.AddListener(label, [&target, shown] { target.SetActive(shown); });
}

}  // namespace kit
