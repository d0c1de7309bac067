#include "scenes/LineTemplates.h"

#include <string>

#include "pieces/LineOn.h"
#include "pieces/baseline.h"
#include "pieces/box16Move.h"
#include "pieces/box2Move.h"
#include "pieces/box4Move.h"
#include "pieces/box9Move.h"
#include "pieces/lineMove.h"
#include "pieces/onLine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "screens/particle.h"

using namespace engine;
using namespace lines;

namespace {

// Sizes in world units. The bar sprites are 1/30 of the full width, which the line's scale of 30
// stretches over the screen and more.
constexpr float kFullWidth = 7.5f;
constexpr Vector2 kBarSprite{kFullWidth / 30.0f, 0.28f};
constexpr float kRailY = kSurfaceTop - 0.14f;
// Thin, so a box jumping onto the line below (it rises about half a unit past its landing height)
// never reaches the surface of the line above with its trigger.
constexpr float kSurfaceHeight = 0.1f;
constexpr float kPieceSize = 1.34f;
constexpr float kTileSize = 1.22f;

// Drawing order of the world: lines under the pieces, pieces under the player's box (9 and up).
enum Order { kBand = 1, kRail, kPieceBack, kPieceFrame, kSquare, kSquareMark, kEffect = 15 };

GameObject& SpriteObject(Scene& s, GameObject* parent, std::string name, SpriteShape shape,
                         Vector2 size, Color color, int order, Vector3 pos = {}) {
    GameObject& o = s.CreateObject(std::move(name), parent);
    o.transform().SetLocalPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = {shape};
    r.size = size;
    r.color = color;
    r.sortingOrder = order;
    return o;
}

// A landing surface: one-way, so the box passes up through it and lands on it from above.
GameObject& Surface(Scene& s, GameObject& parent, const char* name, const char* tag) {
    GameObject& o = s.CreateObject(name, &parent);
    o.SetTag(tag);
    o.transform().SetLocalPosition({0, kSurfaceTop - kSurfaceHeight / 2, 0});
    o.AddComponent<BoxCollider2D>(Vector2{kSurfaceWidth, kSurfaceHeight}).SetOneWay(true);
    return o;
}

// One piece: children 0 outer frame, 1 white tile, 2 squares holder, 3 coloured stand; the
// squares count left to right, top row first, as the faces' squares do (the two-slot kind
// shows slot 1 as its left column, squares 1 and 3).
template <class Piece>
GameObject& BuildPiece(Scene& s, GameObject& line, int slots, int k) {
    GameObject& o =
        s.CreateObject("box" + std::to_string(slots) + " (" + std::to_string(k) + ")", &line);
    o.SetTag("boxAdd");
    auto& trigger = o.AddComponent<BoxCollider2D>(Vector2{kPieceTriggerWidth, 1.0f});
    trigger.SetIsTrigger(true);
    // Moved by code every frame, so it needs a body to meet the faces; it only falls once its
    // line has stopped.
    o.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    auto& piece = o.AddComponent<Piece>();

    const Color hidden = Color::Clear();
    piece.lineOutOj = &SpriteObject(s, &o, "lineOut", SpriteShape::Frame, {kPieceSize, kPieceSize},
                                    hidden, kPieceFrame);
    SpriteObject(s, &o, "tile", SpriteShape::RoundRect, {kTileSize, kTileSize}, hidden, kPieceBack);
    GameObject& holder = s.CreateObject("squares", &o);
    piece.lineInOj = &SpriteObject(s, &o, "lineIn", SpriteShape::Bar, {kPieceSize * 0.8f, 0.12f},
                                   hidden, kPieceFrame, {0, -kPieceSize / 2 - 0.1f, 0});

    const int columns = slots == 2 ? 2 : slots == 4 ? 2 : slots == 9 ? 3 : 4;
    const int squares = columns * columns;
    const float cell = (kTileSize - 0.22f) / static_cast<float>(columns);
    const float origin = -cell * static_cast<float>(columns - 1) / 2.0f;
    for (int i = 0; i < squares; ++i) {
        const int row = i / columns, col = i % columns;
        const Vector3 pos{origin + cell * static_cast<float>(col),
                          -origin - cell * static_cast<float>(row), 0};
        GameObject& square =
            SpriteObject(s, &holder, "black" + std::to_string(i + 1), SpriteShape::Square,
                         {cell * 0.9f, cell * 0.9f}, hidden, kSquare, pos);
        SpriteObject(s, &square, "mark", SpriteShape::Square, {cell * 0.42f, cell * 0.42f}, hidden,
                     kSquareMark);
        square.SetActive(false);
        piece.blackOj[static_cast<std::size_t>(i + 1)] = &square;
    }
    return o;
}

template <class Piece>
GameObject& BuildLine(Scene& s, int slots) {
    const std::string tag = "line" + std::to_string(slots);
    GameObject& root = s.CreateObject(tag);
    root.SetActive(false);
    auto& mover = root.AddComponent<lineMove>();
    mover.limitpox = 4.0f;

    // Children 0 and 1: the timer bar, a soft band with a bright core.
    mover.line = &SpriteObject(s, &root, "line", SpriteShape::Bar, kBarSprite,
                               Color{1, 1, 1, 0.28f}, kBand, {0, kRailY, 0});
    mover.line2 = &SpriteObject(s, &root, "line2", SpriteShape::Bar, kBarSprite,
                                Color{1, 1, 1, 0.95f}, kRail, {0, kRailY, 0});
    mover.line->transform().SetLocalScale({30, 1, 1});
    mover.line2->transform().SetLocalScale({30, 0.3f, 1});
    // Children 2 to 5: the pieces, 2 apart.
    mover.box01 = &BuildPiece<Piece>(s, root, slots, 1);
    mover.box02 = &BuildPiece<Piece>(s, root, slots, 2);
    mover.box03 = &BuildPiece<Piece>(s, root, slots, 3);
    mover.box04 = &BuildPiece<Piece>(s, root, slots, 4);

    Surface(s, root, "surface", "line");
    // The box marker: reaches into the bottom of a box standing on the line, but not up to the
    // line's height, where the box's sideways ray looks for the pieces of the line above.
    GameObject& marker = s.CreateObject("onLine", &root);
    marker.transform().SetLocalPosition({0, kSurfaceTop + 0.15f, 0});
    marker.AddComponent<BoxCollider2D>(Vector2{kSurfaceWidth, 0.3f}).SetIsTrigger(true);
    marker.AddComponent<onLine>();

    // Sparks fanning up from the bar under the box when a piece lands.
    GameObject& fx = s.CreateObject("lineFx", &root);
    fx.transform().SetLocalPosition({0, kRailY, 0});
    auto& sparks = fx.AddComponent<ParticleSystem>();
    sparks.maxParticles = 24;
    sparks.burstCount = 24;
    sparks.emitRadius = 0.3f;
    sparks.directionDeg = 90.0f;
    sparks.spreadDeg = 160.0f;
    sparks.startSpeed = 3.5f;
    sparks.gravity = 6.0f;
    sparks.startSize = 0.12f;
    sparks.startLifetimeSec = 0.5f;
    sparks.durationSec = 0.5f;
    sparks.startColor = Color{1, 1, 1, 0.85f};
    sparks.sprite = {SpriteShape::Square};
    sparks.sortingOrder = kRail;
    fx.AddComponent<particle>();  // back off once spent, so a reused line does not burst
    fx.SetActive(false);
    mover.lineFx = &fx;
    return root;
}

}  // namespace

Prefab LineTemplate(int slots) {
    switch (slots) {
        case 2:
            return {"line2", [](Scene& s) -> GameObject& { return BuildLine<box2Move>(s, 2); }};
        case 4:
            return {"line4", [](Scene& s) -> GameObject& { return BuildLine<box4Move>(s, 4); }};
        case 9:
            return {"line9", [](Scene& s) -> GameObject& { return BuildLine<box9Move>(s, 9); }};
        default:
            return {"line16", [](Scene& s) -> GameObject& { return BuildLine<box16Move>(s, 16); }};
    }
}

Prefab BaseLineTemplate() {
    return {"bline", [](Scene& s) -> GameObject& {
                GameObject& root = s.CreateObject("bline");
                root.SetActive(false);
                GameObject& collider = Surface(s, root, "baseline", "baseline");
                // Its own sprite: the glow that lights up once the box has passed.
                auto& glow = collider.AddComponent<SpriteRenderer>();
                glow.sprite = {SpriteShape::Bar};
                glow.size = {kFullWidth, 0.7f};
                glow.color = Color{1, 1, 1, 0.22f};
                glow.sortingOrder = kBand;
                auto& base = collider.AddComponent<baseline>();
                base.lineFx =
                    &SpriteObject(s, &root, "lineFx", SpriteShape::Bar, {kFullWidth, 0.3f},
                                  Color::White(), kRail, {0, kRailY, 0});
                // The bonus diamond, after the collider so the base line decides whether it shows
                // before its cue sounds.
                GameObject& dia = SpriteObject(s, &root, "dia", SpriteShape::Gem, {0.7f, 0.7f},
                                               Color::Bytes(80, 220, 255), kSquare, {0, 0.1f, 0});
                dia.AddComponent<LineOn>();
                base.dia = &dia;
                return root;
            }};
}

Prefab ContinueLineTemplate() {
    return {"lineC", [](Scene& s) -> GameObject& {
                GameObject& root = s.CreateObject("lineC");
                root.SetActive(false);
                Surface(s, root, "line", "line");
                SpriteObject(s, &root, "rail", SpriteShape::Bar, {kFullWidth, 0.28f},
                             Color::Bytes(178, 0, 255), kRail, {0, kRailY, 0});
                return root;
            }};
}

Prefab ContactEffectTemplate() {
    return {"bteffect", [](Scene& s) -> GameObject& {
                GameObject& root = s.CreateObject("bteffect");
                root.SetActive(false);
                auto& burst = root.AddComponent<ParticleSystem>();
                burst.maxParticles = 14;
                burst.burstCount = 14;
                burst.startSpeed = 3.5f;
                burst.startSize = 0.26f;
                burst.startLifetimeSec = 0.45f;
                burst.durationSec = 0.45f;
                burst.gravity = 5.0f;
                burst.sprite = {SpriteShape::Square};
                burst.sortingOrder = kEffect;
                root.AddComponent<particle>();  // back to the pool once spent
                return root;
            }};
}
