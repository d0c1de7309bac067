#pragma once
// A small vocabulary for building screens in scene code: a canvas, panels, labels, pictures and
// buttons, each one call. Positions are local, in canvas units, from the centre of the parent's
// rectangle to the centre of the new element (anchor and pivot at the centre); change the
// RectTransform afterwards for anything else.
//
//   GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
//   GameObject& home = ui::Panel(canvas, "startPanel", {0, 0}, {720, 1280}, Color::Clear());
//   ui::MakeButton(home, "ButtonEndless", "ENDLESS", {0, -80}, {440, 120});

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace engine::ui {

/// How MakeButton dresses a control: its background sprite and colour, and its label's look.
struct ButtonStyle {
    Sprite sprite{SpriteShape::RoundRect};
    Color fill = Color::Bytes(209, 0, 255);
    Color textColor = Color::White();
    float fontSize = 44.0f;

    /// Accent-filled rounded rectangle, white bold label.
    static ButtonStyle Primary() { return {}; }
    /// Rounded accent outline, white label.
    static ButtonStyle Secondary() {
        return {{SpriteShape::RoundFrame}, Color::Bytes(209, 0, 255)};
    }
    /// No background at all: a touch area (full-screen controls).
    static ButtonStyle Invisible() { return {{SpriteShape::None}, Color::Clear()}; }
};

/// A top-level object with a Canvas; also makes sure the scene routes presses (UISystem).
GameObject& CanvasRoot(Scene& scene, std::string name, int sortingOrder = 0);

/// A rectangle of colour that groups what is built under it. A visible panel (alpha above 0)
/// catches presses, so buttons under an open panel do not fire; a clear one is only a group.
GameObject& Panel(GameObject& parent, std::string name, Vector2 pos, Vector2 size, Color color,
                  Sprite sprite = {SpriteShape::Square});

/// A text in a rectangle; wraps to the rectangle's width.
GameObject& Label(GameObject& parent, std::string name, std::string text, Vector2 pos, Vector2 size,
                  float fontSize, Color color = Color::White(),
                  TextAlign align = TextAlign::Center);

/// A control with a background image and, unless `label` is empty, a child text named
/// name + "Label" filling it. Bind its operations on the returned object's Button.
GameObject& MakeButton(GameObject& parent, std::string name, std::string label, Vector2 pos,
                       Vector2 size, const ButtonStyle& style = ButtonStyle::Primary());

/// A sprite drawn in a rectangle; lets presses through.
GameObject& Picture(GameObject& parent, std::string name, Sprite sprite, Vector2 pos, Vector2 size,
                    Color color = Color::White());

}  // namespace engine::ui
