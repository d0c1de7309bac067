/*
 * Builds UI objects in a scene. Element creates a child object with its position and
 * RectTransform, and the public functions add the image, text or button to it. CanvasRoot is the
 * exception: it starts a tree of its own and requests the UISystem, so call it first and build the
 * rest under the object it returns.
 */
#include "platform/ui/UiBuilder.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {

namespace {

GameObject& Element(GameObject& parent, std::string name, Vector2 pos, Vector2 size) {
    GameObject& o = parent.scene().CreateObject(std::move(name), &parent);
    o.transform().SetLocalPosition({pos.x, pos.y, 0});
    o.AddComponent<RectTransform>().size = size;
    return o;
}

Image& AddImage(GameObject& o, Sprite sprite, Color color, bool raycastTarget) {
    auto& image = o.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

}  // namespace

GameObject& CanvasRoot(Scene& scene, std::string name, int sortingOrder) {
    scene.System<UISystem>();
    GameObject& o = scene.CreateObject(std::move(name));
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

GameObject& Panel(GameObject& parent, std::string name, Vector2 pos, Vector2 size, Color color,
                  Sprite sprite) {
    GameObject& o = Element(parent, std::move(name), pos, size);
    // Alpha above 0 makes the panel stop presses: 0.01 blocks them, 0 lets them through.
    AddImage(o, sprite, color, color.a > 0.0f);
    return o;
}

GameObject& Label(GameObject& parent, std::string name, std::string text, Vector2 pos, Vector2 size,
                  float fontSize, Color color, TextAlign align) {
    GameObject& o = Element(parent, std::move(name), pos, size);
    auto& t = o.AddComponent<Text>();
    t.SetText(std::move(text));
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    return o;
}

GameObject& MakeButton(GameObject& parent, std::string name, std::string label, Vector2 pos,
                       Vector2 size, const ButtonStyle& style) {
    // Built before name is moved into Element, since its content is unspecified afterwards.
    std::string labelName = name + "Label";
    GameObject& o = Element(parent, std::move(name), pos, size);
    // The background need not catch presses, since the enabled Button on the same object does.
    if (style.sprite) AddImage(o, style.sprite, style.fill, false);
    o.AddComponent<Button>();
    // The label has no Button or Image, so CatcherAt skips it and the press lands on the button
    // beneath.
    if (!label.empty())
        Label(o, std::move(labelName), std::move(label), {0, 0}, size, style.fontSize,
              style.textColor);
    return o;
}

GameObject& Picture(GameObject& parent, std::string name, Sprite sprite, Vector2 pos, Vector2 size,
                    Color color) {
    GameObject& o = Element(parent, std::move(name), pos, size);
    AddImage(o, sprite, color, false);
    return o;
}

}  // namespace engine::ui
