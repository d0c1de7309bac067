#include "scenes/PlayerBox.h"

#include <string>

#include "pieces/FaceSlots.h"
#include "pieces/boxMove.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float kBoxSize = 1.2f;
// Enough mass for the jump force to lift the box one line (2 units) and a little more.
constexpr float kBoxMass = 0.12f;

GameObject& SpriteObject(Scene& s, GameObject* parent, std::string name, Sprite sprite,
                         Vector2 size, Color color, int order, Vector3 pos = {}) {
    GameObject& o = s.CreateObject(std::move(name), parent);
    o.transform().SetLocalPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.color = color;
    r.sortingOrder = order;
    return o;
}

// A face of `columns` × `columns` squares; box2 has four squares, two per slot.
template <class Face>
GameObject& BuildFace(Scene& s, GameObject& box, const char* name, int columns) {
    GameObject& face = s.CreateObject(name, &box);
    SpriteObject(s, &face, "back", {SpriteShape::Square}, {kBoxSize, kBoxSize},
                 Color::Bytes(240, 240, 248), 10);
    GameObject& holder = s.CreateObject("squares", &face);
    SpriteObject(s, &face, "frame", {SpriteShape::Frame}, {kBoxSize, kBoxSize}, Color::White(), 13);
    auto& slots = face.AddComponent<Face>();
    const float cell = (kBoxSize - 0.16f) / static_cast<float>(columns);
    const float origin = -cell * static_cast<float>(columns - 1) / 2.0f;
    for (int i = 0; i < columns * columns; ++i) {
        const int row = i / columns, col = i % columns;
        // Squares count left to right, top row first.
        const Vector3 pos{origin + cell * static_cast<float>(col),
                          -origin - cell * static_cast<float>(row), 0};
        GameObject& square =
            SpriteObject(s, &holder, "square" + std::to_string(i + 1), {SpriteShape::Square},
                         {cell * 0.92f, cell * 0.92f}, Color::Bytes(120, 120, 140), 11, pos);
        SpriteObject(s, &square, "inner", {SpriteShape::Square}, {cell * 0.6f, cell * 0.6f},
                     Color::White(), 12);
        square.SetActive(false);
        slots.squares.push_back(&square);
    }
    return face;
}

}  // namespace

GameObject& BuildPlayerBox(Scene& s) {
    GameObject& box = s.CreateObject("boxMove");
    box.SetTag("box");
    box.transform().SetLocalPosition({0, -2, 0});
    auto& body = box.AddComponent<Rigidbody2D>();
    body.SetMass(kBoxMass);
    box.AddComponent<BoxCollider2D>(Vector2{kBoxSize, kBoxSize});

    auto& controller = box.AddComponent<boxMove>();
    controller.box2 = &BuildFace<box2>(s, box, "box2", 2);
    controller.box4 = &BuildFace<box4>(s, box, "box4", 2);
    controller.box9 = &BuildFace<box9>(s, box, "box9", 3);
    controller.box16 = &BuildFace<box16>(s, box, "box16", 4);
    controller.BoxSetActive(1);

    GameObject& tail = SpriteObject(s, &box, "boxTail", {SpriteShape::Bar}, {0.5f, 1.6f},
                                    Color{1, 1, 1, 0.25f}, 5, {0, -1.2f, 0});
    tail.SetActive(false);
    SpriteObject(s, &box, "body", {SpriteShape::Square}, {kBoxSize + 0.12f, kBoxSize + 0.12f},
                 Color::Bytes(40, 44, 80), 9);
    GameObject& match = SpriteObject(s, &box, "matchMark", {SpriteShape::Star}, {0.7f, 0.7f},
                                     Color::Bytes(255, 214, 0), 14, {0, 1.0f, 0});
    match.SetActive(false);
    return box;
}
