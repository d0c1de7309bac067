#include "scenes/PlayerBox.h"

#include <string>

#include "pieces/BoxLazer.h"
#include "pieces/box16.h"
#include "pieces/box2.h"
#include "pieces/box4.h"
#include "pieces/box9.h"
#include "pieces/boxMove.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/Clips.h"
#include "screens/particle.h"

using namespace engine;

namespace {

constexpr float kBoxSize = 1.2f;
// One jump is the force (0, 50) for one 1/60 s physics step: v = (50 / m - 9.81 g) / 60. With
// this mass and gravity scale the box leaves at about 11.8 units/s and rises about 2.4 units
// in 0.4 s: its trigger, 0.1 below its bottom, clears the surface of the next line (2 units up)
// by about 0.3 before the box falls back onto it, and its face stays short of the pieces of the
// line after that.
constexpr float kBoxMass = 0.068f;
constexpr float kBoxGravityScale = 3.0f;
// The solid collider only stands the box on landing surfaces; it is narrow so the pieces that
// drop from a stopped line beside the box do not shove it.
constexpr Vector2 kSolidSize{0.4f, kBoxSize};
// The box's trigger reaches a little below the solid one, so it overlaps the surface it rests
// on, and clears it at the top of a jump.
constexpr Vector2 kTriggerSize{kBoxSize, kBoxSize + 0.2f};
// A face's trigger is as wide as the face, so with the pieces' narrower triggers 2 units apart a
// jump meets one piece at most. It is shorter than the box: standing on a line it stays clear of
// the surface, so rising into a base line it leaves the line's collider before the box's own
// trigger does, while it is still the face shown.
constexpr Vector2 kFaceTrigger{kBoxSize, 1.0f};

const Color kBack = Color::Bytes(28, 32, 64);
const Color kEmptySquare = Color::Bytes(70, 78, 130);
const Color kHole = Color::Bytes(48, 54, 98);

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

// The box's laser: as the face is emptied at a base line, a beam sweeps up through the box, with
// the laser sound as it starts. It is part of the clear effect, so it plays wherever that does.
void Laser(Scene& s, GameObject& fx) {
    GameObject& beam = SpriteObject(s, &fx, "laser", {SpriteShape::Bar}, {kBoxSize + 0.5f, 0.14f},
                                    Color::Bytes(255, 125, 125), 21);
    SpriteObject(s, &beam, "laserCore", {SpriteShape::Bar}, {kBoxSize + 0.3f, 0.05f},
                 Color::White(), 22);
    fx.AddComponent<BoxLazer>();
    static const clips::Clip sweep = [] {
        auto c = std::make_shared<AnimationClip>(0.45f);
        c->Move("laser", AnimationCurve::Constant(0),
                AnimationCurve::Eased(Easing::EaseInOut, 0, -0.9f, 0.35f, 0.9f));
        c->Scale("laser", AnimationCurve::Eased(Easing::BackOut, 0, 0.4f, 0.2f, 1),
                 AnimationCurve::Constant(1));
        c->Fade("laser", AnimationCurve::Eased(Easing::EaseIn, 0.25f, 1, 0.45f, 0));
        c->Fade("laserCore", AnimationCurve::Eased(Easing::EaseIn, 0.25f, 1, 0.45f, 0));
        c->Event(0.0f, "PlayLazerSound", &BoxLazer::PlayLazerSound);
        return c;
    }();
    clips::Animate(fx, sweep);
}

// The burst when a face is emptied at a base line; the face sets its count and size. It wears
// the mode's shape and switches itself off when spent.
GameObject& ClearEffect(Scene& s, const char* name) {
    GameObject& fx = s.CreateObject(name);
    fx.SetTag("fx");
    auto& p = fx.AddComponent<ParticleSystem>();
    p.burstCount = 16;
    p.startLifetimeSec = 0.7f;
    p.startSpeed = 3.5f;
    p.startColor = Color::White();
    p.endSizeFactor = 0.3f;
    p.sortingOrder = 20;
    fx.AddComponent<particle>();
    Laser(s, fx);
    fx.SetActive(false);
    return fx;
}

// A face of `columns` × `columns` squares, counted left to right, top row first (box2 has four
// squares, two per slot: slot 1 the left column, slot 2 the right one). Children: 0 back (with a
// faint hole under each slot, so the free slots read at a glance), 1 squares, 2 frame; a
// square's child 0 is its inner sprite, a small highlight.
template <class Face>
GameObject& BuildFace(Scene& s, GameObject& box, const char* name, int columns, int slotCount) {
    GameObject& face = s.CreateObject(name, &box);
    GameObject& back =
        SpriteObject(s, &face, "back", {SpriteShape::Square}, {kBoxSize, kBoxSize}, kBack, 10);
    GameObject& holder = s.CreateObject("squares", &face);
    SpriteObject(s, &face, "frame", {SpriteShape::Frame}, {kBoxSize, kBoxSize}, Color::White(), 13);
    auto& trigger = face.AddComponent<BoxCollider2D>(kFaceTrigger);
    trigger.SetIsTrigger(true);
    auto& slots = face.AddComponent<Face>();
    const float inset = 0.12f;
    const float cell = (kBoxSize - 2 * inset) / static_cast<float>(columns);
    const float fill = cell * 0.88f;
    const float origin = -cell * static_cast<float>(columns - 1) / 2.0f;
    auto at = [&](int i) {
        return Vector3{origin + cell * static_cast<float>(i % columns),
                       -origin - cell * static_cast<float>(i / columns), 0};
    };
    // One hole a slot: on box2 a slot's two squares stand one above the other.
    const int rowsPerSlot = columns * columns / slotCount;
    for (int k = 0; k < slotCount; ++k) {
        const Vector3 top = at(k), bottom = at(k + (rowsPerSlot - 1) * slotCount);
        SpriteObject(s, &back, "hole", {SpriteShape::Square}, {fill, fill + (top.y - bottom.y)},
                     kHole, 10, {top.x, (top.y + bottom.y) / 2, 0});
    }
    for (int i = 0; i < columns * columns; ++i) {
        GameObject& square = SpriteObject(
            s, &holder, "black" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1),
            {SpriteShape::Square}, {fill, fill}, kEmptySquare, 11, at(i));
        SpriteObject(s, &square, "inner", {SpriteShape::Square}, {cell * 0.28f, cell * 0.28f},
                     Color::White(), 12, {-cell * 0.2f, cell * 0.2f, 0});
        square.SetActive(false);
        slots.slots().blackOj[i + 1] = &square;
    }
    slots.effect = &ClearEffect(s, (std::string(name) + "effect").c_str());
    return face;
}

// The match mark: a gold star with a burst of small stars, gone once the burst is spent.
GameObject& MatchMark(Scene& s, GameObject& box) {
    GameObject& mark = SpriteObject(s, &box, "matchMark", {SpriteShape::Star}, {0.7f, 0.7f},
                                    Color::Bytes(255, 214, 0), 14, {0, 1.05f, 0});
    auto& p = mark.AddComponent<ParticleSystem>();
    p.sprite = {SpriteShape::Star};
    p.burstCount = 10;
    p.maxParticles = 10;
    p.startSize = 0.35f;
    p.startColor = Color::Bytes(255, 214, 0);
    p.startLifetimeSec = 0.9f;
    p.startSpeed = 2.5f;
    p.spreadDeg = 150.0f;
    p.sortingOrder = 15;
    mark.AddComponent<particle>();
    mark.SetActive(false);
    return mark;
}

}  // namespace

GameObject& BuildPlayerBox(Scene& s) {
    GameObject& box = s.CreateObject("boxMove");
    box.SetTag("box");
    box.transform().SetLocalPosition({0, -2, 0});
    auto& body = box.AddComponent<Rigidbody2D>();
    body.SetMass(kBoxMass);
    body.SetGravityScale(kBoxGravityScale);
    box.AddComponent<BoxCollider2D>(kSolidSize);
    box.AddComponent<BoxCollider2D>(kTriggerSize).SetIsTrigger(true);

    auto& controller = box.AddComponent<boxMove>();
    controller.box2 = &BuildFace<box2>(s, box, "box2", 2, 2);
    controller.box4 = &BuildFace<box4>(s, box, "box4", 2, 4);
    controller.box9 = &BuildFace<box9>(s, box, "box9", 3, 9);
    controller.box16 = &BuildFace<box16>(s, box, "box16", 4, 16);
    // The two-slot face is shown first; the run set-up tints it once the lines are there.
    for (GameObject* face : {controller.box4, controller.box9, controller.box16})
        face->SetActive(false);

    GameObject& tail = SpriteObject(s, &box, "boxTail", {SpriteShape::Bar}, {0.5f, 1.6f},
                                    Color{1, 1, 1, 0.25f}, 5, {0, -1.2f, 0});
    tail.SetActive(false);
    SpriteObject(s, &box, "body", {SpriteShape::Square}, {kBoxSize + 0.12f, kBoxSize + 0.12f},
                 Color::Bytes(12, 14, 34), 9);
    MatchMark(s, box);
    return box;
}
