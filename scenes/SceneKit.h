#pragma once
// The small vocabulary the game's screens are written in, over the UI builder: counter texts,
// texts in both languages, and button bindings that read like the screen map.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"

namespace kit {

inline const engine::Color kPanel = engine::Color::Bytes(22, 26, 51, 235);
inline const engine::Color kAccent = engine::Color::Bytes(209, 0, 255);
inline const engine::Color kGem = engine::Color::Bytes(80, 220, 255);
/// A card a shade lighter than the ground, opaque: nothing of the world shows through it.
inline const engine::Color kBacking = engine::Color::Bytes(30, 35, 70);
inline const engine::Color kGold = engine::Color::Bytes(255, 214, 64);

/// A modal panel's ground: the whole screen, dimmed almost to black, taking every press that
/// lands on it, so nothing under an open panel can be pressed.
engine::GameObject& Veil(engine::GameObject& parent, const char* name);
/// A card under texts or controls that keeps the world from showing through them; presses go
/// through it to what lies under.
engine::GameObject& Plate(engine::GameObject& parent, const char* name, engine::Vector2 pos,
                          engine::Vector2 size);

/// Keeps `companion` switched on exactly while its own object is: a backing drawn under
/// controls that the game shows and hides one by one.
class Companion final : public engine::Component {
  public:
    engine::GameObject* companion = nullptr;
    void OnEnable() override;
    void OnDisable() override;
};

/// A text whose content follows the run state (the counter texts pick their value by name).
engine::GameObject& Counter(engine::GameObject& parent, const char* name, engine::Vector2 pos,
                            engine::Vector2 size, float font,
                            engine::Color color = engine::Color::White(),
                            engine::TextAlign align = engine::TextAlign::Center);
/// A text authored in both languages.
engine::GameObject& Words(engine::GameObject& parent, const char* name, const char* en,
                          const char* kor, engine::Vector2 pos, engine::Vector2 size, float font);
/// A button whose label is authored in both languages.
engine::GameObject& WordsButton(
    engine::GameObject& parent, const char* name, const char* en, const char* kor,
    engine::Vector2 pos, engine::Vector2 size,
    const engine::ui::ButtonStyle& style = engine::ui::ButtonStyle::Primary());
/// A bonus control: its word on the left, a diamond and the counter of its amount on the right.
engine::GameObject& BonusButton(engine::GameObject& parent, const char* name, const char* en,
                                const char* kor, const char* counter, engine::Vector2 pos,
                                engine::Vector2 size);
engine::Button& ButtonOf(engine::GameObject& o);
/// Binds switching `target` on or off to a press.
void Show(engine::Button& b, const char* label, engine::GameObject& target, bool shown);

}  // namespace kit
