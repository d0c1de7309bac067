/*
 * Fills a scene in two passes under one build scope. BuildWorld sets up the camera, rows of
 * sprites and a particle effect in world coordinates, with Sprite2D making the sprite objects.
 * BuildCanvas then lays the wallet, title, button panel and guide hand on a canvas through the ui
 * builders. Nothing is drawn or stepped here; the particles appear once the scene runs.
 */
#include "platform/render/RenderDemo.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace engine {

namespace {

constexpr Color kAccent = Color::Bytes(209, 0, 255);
constexpr Color kOpenStage = Color::Bytes(178, 0, 255);
// The mode loops index all ten entries, with m - 1 and (m + 4) % 10, and the icon row takes entry
// 9, white, as its neutral tint. Removing an entry would send those indices past the end.
constexpr Color kPalette[] = {
    Color::Bytes(255, 82, 82),   Color::Bytes(255, 171, 64), Color::Bytes(255, 235, 59),
    Color::Bytes(105, 240, 174), Color::Bytes(64, 196, 255), Color::Bytes(124, 77, 255),
    Color::Bytes(255, 64, 129),  Color::Bytes(178, 255, 89), Color::Bytes(24, 255, 255),
    Color::Bytes(255, 255, 255),
};

// Makes an object under parent with a configured SpriteRenderer at z 0. It returns the object so
// that a caller can go on to rotate it, as the spinning pieces do. A higher order draws later, on
// top.
GameObject& Sprite2D(Scene& scene, GameObject* parent, std::string name, Sprite sprite, Vector2 pos,
                     Vector2 size, Color color, int order = 0) {
    GameObject& o = scene.CreateObject(std::move(name), parent);
    o.transform().SetLocalPosition({pos.x, pos.y, 0});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.size = size;
    sr.color = color;
    sr.sortingOrder = order;
    return o;
}

// Lays the world out in rows from the top down: icons at y 7.3, small modes at 5.9, large modes at
// 3.85 and 1.55, the cell line at -0.35, the bar at -1.15, and the overlap, heart and burst around
// -2.4. A new piece needs a free band between these.
void BuildWorld(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();

    GameObject& world = scene.CreateObject("world");
    // The icons and plain shapes, small textures, then the same drawn large below.
    const SpriteShape icons[] = {
        SpriteShape::Square, SpriteShape::Frame,     SpriteShape::Circle,
        SpriteShape::Gem,    SpriteShape::RoundRect, SpriteShape::RoundFrame,
        SpriteShape::Lock,   SpriteShape::Hand,      SpriteShape::Bar};
    // The bound must match the length of icons. The nine centres run from -4.8 to 4.8, so the row
    // is centred on x 0.
    for (int i = 0; i < 9; ++i) {
        const float x = -4.8f + 1.2f * static_cast<float>(i);
        const Color tint = icons[i] == SpriteShape::Gem ? Color::Bytes(90, 220, 255) : kPalette[9];
        Sprite2D(scene, &world, "icon", {icons[i], SpriteSize::Small}, {x, 7.3f}, {0.9f, 0.9f},
                 tint);
    }
    // The ten mode shapes, small, each in its own colour.
    for (int m = 1; m <= 10; ++m) {
        // Modes count from 1, hence m - 1: ten centres from -4.95 to 4.95.
        const float x = -4.95f + 1.1f * static_cast<float>(m - 1);
        Sprite2D(scene, &world, "mode", Sprite::Mode(m, SpriteSize::Small), {x, 5.9f},
                 {0.85f, 0.85f}, kPalette[m - 1]);
    }
    // The large ones, bigger, over a row of face cells and frames.
    for (int m = 1; m <= 10; ++m) {
        // Two rows of five. Mode 7, for example, gets column 1 and row 1, which puts it at x -2.2,
        // y 1.55.
        const int col = (m - 1) % 5, row = (m - 1) / 5;
        const Vector2 pos{-4.4f + 2.2f * static_cast<float>(col),
                          3.85f - 2.3f * static_cast<float>(row)};
        // Shifts the colours by five against the small row: mode 1 takes entry 5 here and entry 0
        // above, so each shape is seen in two tints.
        Sprite2D(scene, &world, "modeL", Sprite::Mode(m, SpriteSize::Large), pos, {2.0f, 2.0f},
                 kPalette[(m + 4) % 10]);
    }
    // A line of the game: cells in frames, a bar under them, a rotated square and a see-through
    // overlap showing the order.
    for (int i = 0; i < 4; ++i) {
        // Centres are one unit apart, the width of a frame, so the four frames touch edge to edge.
        const float x = -1.5f + static_cast<float>(i);
        Sprite2D(scene, &world, "cell", {SpriteShape::Square}, {x, -0.35f}, {0.8f, 0.8f},
                 kPalette[i]);
        // Order 1 puts the frame over its cell, which at 0.8 wide leaves a margin of 0.1 on each
        // side.
        Sprite2D(scene, &world, "frame", {SpriteShape::Frame}, {x, -0.35f}, {1.0f, 1.0f},
                 Color::White(), 1);
    }
    Sprite2D(scene, &world, "bar", {SpriteShape::Bar}, {0, -1.15f}, {9.5f, 0.32f}, kAccent);
    GameObject& spin = Sprite2D(scene, &world, "spin", {SpriteShape::Square}, {-4.2f, -0.35f},
                                {1.0f, 1.0f}, kPalette[4]);
    spin.transform().SetLocalRotationZ(30);
    Sprite2D(scene, &world, "spinStar", {SpriteShape::Star, SpriteSize::Large}, {4.2f, -0.35f},
             {1.3f, 1.3f}, kPalette[2])
        .transform()
        .SetLocalRotationZ(-18);
    // The two circles are 1.3 wide with centres 0.8 apart, so they overlap by 0.5 in the middle.
    // Orders 2 and 3 fix which lies on top, and the upper one's alpha of 160 lets the lower show
    // through.
    Sprite2D(scene, &world, "under", {SpriteShape::Circle}, {-3.9f, -2.35f}, {1.3f, 1.3f},
             Color::Bytes(255, 82, 82, 200), 2);
    Sprite2D(scene, &world, "over", {SpriteShape::Circle}, {-3.1f, -2.35f}, {1.3f, 1.3f},
             Color::Bytes(64, 196, 255, 160), 3);
    // The rising background shape: the mode's large shape at low alpha.
    Sprite2D(scene, &world, "bgMove", {SpriteShape::Heart, SpriteSize::Large}, {3.4f, -2.4f},
             {2.4f, 2.4f}, Color::Bytes(255, 255, 255, 40), -1)
        .transform()
        .SetLocalRotationZ(12);

    GameObject& burst = scene.CreateObject("bteffect", &world);
    burst.transform().SetLocalPosition({0.2f, -2.4f, 0});
    auto& ps = burst.AddComponent<ParticleSystem>();
    // Emit stops at maxParticles, so it has to be at least burstCount for the whole burst to
    // appear.
    ps.maxParticles = 16;
    ps.burstCount = 16;
    ps.startSize = 0.5f;
    ps.startSpeed = 4.5f;
    ps.startLifetimeSec = 1.0f;
    ps.startColor = Color::Bytes(255, 235, 59);
    ps.sprite = {SpriteShape::Star};
    ps.sortingOrder = 5;
}

void BuildCanvas(Scene& scene) {
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    GameObject& wallet = ui::Panel(canvas, "wallet", {254, 596}, {180, 60},
                                   Color::Bytes(0, 0, 0, 110), {SpriteShape::RoundRect});
    ui::Picture(wallet, "diaIcon", {SpriteShape::Gem}, {-56, 0}, {44, 44},
                Color::Bytes(90, 220, 255));
    ui::Label(wallet, "TextDia", "1,250", {22, 0}, {110, 56}, 34, Color::White(), TextAlign::Right);
    ui::Picture(canvas, "titleShape", {SpriteShape::Star, SpriteSize::Small}, {-218, 556}, {60, 60},
                kAccent);
    ui::Label(canvas, "title", "Plinkrow", {-20, 556}, {320, 84}, 68);

    GameObject& panel = ui::Panel(canvas, "startPanel", {0, -430}, {656, 400},
                                  Color::Bytes(255, 255, 255, 24), {SpriteShape::RoundRect});
    // The buttons stand in two columns at x -160 and 160 and rows at y 125, 15 and -95. At 280 by
    // 96 each, that leaves gaps of 40 across and 14 down.
    ui::MakeButton(panel, "ButtonEndless", "ENDLESS", {-160, 125}, {280, 96});
    ui::MakeButton(panel, "ButtonEndlessKo", "무한 모드", {160, 125}, {280, 96});
    // A local copy of the primary style with only the fill replaced, used for both stage buttons.
    auto stage = ui::ButtonStyle::Primary();
    stage.fill = kOpenStage;
    ui::MakeButton(panel, "ButtonStage", "STAGE", {-160, 15}, {280, 96}, stage);
    ui::MakeButton(panel, "ButtonStageKo", "스테이지", {160, 15}, {280, 96}, stage);
    ui::MakeButton(panel, "ButtonRate", "RATE", {-160, -95}, {280, 96},
                   ui::ButtonStyle::Secondary());
    GameObject& locked = ui::MakeButton(panel, "ButtonEndlessMode02", "", {160, -95}, {280, 96});
    // Relies on MakeButton having put a Button on the object it returns.
    locked.GetComponent<Button>()->interactable = false;
    // A child of the button, not of the panel; the button's own text is empty, so the lock takes
    // its place.
    ui::Picture(locked, "lock02", {SpriteShape::Lock}, {0, 0}, {60, 60});
    ui::Label(panel, "note",
              "Texts wrap to their box. 한국어 문장도 상자 너비에 맞춰 줄을 바꿉니다.", {0, -172},
              {560, 52}, 24, Color::Bytes(255, 255, 255, 200));
    ui::Picture(canvas, "guideHand01", {SpriteShape::Hand}, {-70, -372}, {90, 90});
}

}  // namespace

void BuildRenderDemo(Scene& scene) {
    // Held until the function returns, so it spans both builders.
    Scene::BuildScope scope(scene);
    BuildWorld(scene);
    BuildCanvas(scene);
}

}  // namespace engine
