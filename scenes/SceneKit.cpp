/*
 * Builds the shared pieces of the screens by wrapping the UI builder's labels, pictures, panels
 * and buttons. The text helpers add a component that supplies the wording, and the larger helpers
 * reuse the smaller ones. Objects are returned by reference, so callers can go on to place, bind
 * or hide them.
 */
#include "scenes/SceneKit.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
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
    // The label is found by name, the button's name plus "Label". If no such child turns up, the
    // button keeps its English text and gets no Korean one.
    if (GameObject* label = b.FindChild(std::string(name) + "Label")) {
        auto& words = label->AddComponent<textKo>();
        words.textEn01 = en;
        words.textKor01 = kor;
    }
    return b;
}

GameObject& Veil(GameObject& parent, const char* name) {
    return ui::Panel(parent, name, {0, 0}, Canvas::kReferenceSize, Color::Bytes(10, 12, 26, 228));
}

GameObject& Plate(GameObject& parent, const char* name, Vector2 pos, Vector2 size) {
    return ui::Picture(parent, name, {SpriteShape::RoundRect}, pos, size, kBacking);
}

void Companion::OnEnable() {
    if (companion) companion->SetActive(true);
}

void Companion::OnDisable() {
    // While the scene unloads, the companion is left alone: this raw pointer does not own it, and
    // it may already be gone.
    if (companion && !scene().unloading()) companion->SetActive(false);
}

GameObject& BonusButton(GameObject& parent, const char* name, const char* en, const char* kor,
                        const char* counter, Vector2 pos, Vector2 size) {
    GameObject& b = ui::MakeButton(parent, name, "", pos, size, ui::ButtonStyle::Secondary());
    const float half = size.x / 2;
    // For a width of 400, half is 200: the word spans -180 to 0, the gem 8 to 52, the counter 65
    // to 195. The width must exceed 140, or the counter's width is no longer positive.
    GameObject& word = Words(b, "label", en, kor, {-half / 2 + 10, 0}, {half - 20, 60}, 38);
    word.GetComponent<Text>()->align = TextAlign::Left;
    ui::Picture(b, "gem", {SpriteShape::Gem}, {30, 0}, {44, 44}, kGem);
    Counter(b, counter, {30 + half / 2, 0}, {half - 70, 60}, 44, Color::White(), TextAlign::Left);
    return b;
}

// The object must carry a Button, since the pointer is dereferenced unchecked.
Button& ButtonOf(GameObject& o) {
    return *o.GetComponent<Button>();
}

// The listener keeps a reference to `target`, so the target must live as long as the button can be
// pressed.
void Show(Button& b, const char* label, GameObject& target, bool shown) {
    b.AddListener(label, [&target, shown] { target.SetActive(shown); });
}

}  // namespace kit
