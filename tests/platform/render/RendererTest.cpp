#include "platform/render/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SavePng.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRaster.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tests/platform/render/PixelProbe.h"

using namespace engine;
using probe::kNight;
using probe::Rgb;

namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

Color ToColor(Rgb c) {
    return Color::Bytes(c.r, c.g, c.b);
}

// An offscreen output and a renderer on it; the renderer goes first, as its textures live on
// the target's SDL renderer.
class RenderFixture : public ::testing::Test {
  protected:
    explicit RenderFixture(int w = 720, int h = 1280) : target(w, h) {}
    void SetUp() override {
        ASSERT_TRUE(target.ok()) << target.error();
        renderer = std::make_unique<Renderer>(target.renderer());
    }

    GameObject& AddCamera(Vector3 pos = {0, 0, -10}) {
        GameObject& o = scene.CreateObject("Main Camera");
        o.transform().SetLocalPosition(pos);
        o.AddComponent<Camera>();
        return o;
    }
    GameObject& AddSprite(const char* name, Sprite sprite, Vector2 pos, Vector2 size, Rgb color,
                          int order = 0) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetLocalPosition({pos.x, pos.y, 0});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = sprite;
        sr.size = size;
        sr.color = ToColor(color);
        sr.sortingOrder = order;
        return o;
    }
    Rgb Draw(int x, int y) {
        renderer->Draw(scene);
        return At(x, y);
    }
    Rgb At(int x, int y) const { return probe::PixelAt(target.surface(), x, y); }

    OffscreenTarget target;
    std::unique_ptr<Renderer> renderer;
    Scene scene{"s"};
};

class WideRenderFixture : public RenderFixture {
  protected:
    WideRenderFixture() : RenderFixture(1000, 1280) {}
};

}  // namespace

// The camera at the origin with its default size shows 20 units of height: 64 px a unit on a
// 720 × 1280 output, world (0, 0) at pixel (360, 640).
TEST_F(RenderFixture, KnownSceneSavesAsPngWithColoursAtKnownPixels) {
    AddCamera();
    AddSprite("red", {SpriteShape::Square}, {0, 0}, {2, 2}, kRed);
    AddSprite("blue", {SpriteShape::Square}, {1, 0}, {2, 2}, kBlue, 1);  // over red's right half
    AddSprite("green", {SpriteShape::Square}, {-3, 5}, {1, 1}, kGreen);
    AddSprite("hidden", {SpriteShape::Square}, {3, -5}, {1, 1}, kYellow).SetActive(false);
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    ui::Picture(canvas, "cell", {SpriteShape::Square}, {0, -500}, {100, 100}, ToColor(kYellow));
    renderer->Draw(scene);

    const auto path = std::filesystem::temp_directory_path() / "plinkrow-render-known.png";
    std::string error;
    ASSERT_TRUE(SavePng(target.renderer(), path.string(), &error)) << error;
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    EXPECT_EQ(png->format->BytesPerPixel, 3) << "24-bit RGB, no alpha";

    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    const Probe probes[] = {
        {"red square's left half", 320, 640, kRed},
        {"blue above red where they overlap", 400, 640, kBlue},
        {"blue alone", 470, 600, kBlue},
        {"green at (-3, 5)", 168, 320, kGreen},
        {"inactive object draws nothing", 552, 960, kNight},
        {"canvas image at (0, -500)", 360, 1140, kYellow},
        {"background", 20, 1260, kNight},
        {"just below the red square", 360, 720, kNight},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(probe::Near(probe::PixelAt(png, p.x, p.y), p.expected))
            << p.what << ": " << probe::PixelAt(png, p.x, p.y);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(RenderFixture, GameCameraShowsTheBoxInItsUpperHalf) {
    // The game's camera stands at (0, -10); the box at (0, -2) is 8 units above the centre.
    AddCamera({0, -10, -10});
    AddSprite("boxMove", {SpriteShape::Square}, {0, -2}, {1, 1}, kGreen);
    EXPECT_TRUE(probe::Near(Draw(360, 128), kGreen));
    EXPECT_TRUE(probe::Near(At(360, 200), kNight));
}

TEST_F(RenderFixture, ClearsToTheCameraBackgroundOrNightBlueWithoutCamera) {
    EXPECT_TRUE(probe::Near(Draw(5, 5), kNight));
    AddCamera().GetComponent<Camera>()->backgroundColor = ToColor(kGreen);
    EXPECT_TRUE(probe::Near(Draw(5, 5), kGreen));
}

TEST_F(RenderFixture, RotationAndScaleTurnAndStretchTheSprite) {
    AddCamera();
    GameObject& bar = AddSprite("bar", {SpriteShape::Square}, {0, 0}, {6, 0.4f}, kRed);
    bar.transform().SetLocalRotationZ(90);
    EXPECT_TRUE(probe::Near(Draw(360, 640 - 2 * 64), kRed)) << "2 units above the centre";
    EXPECT_TRUE(probe::Near(At(360 + 2 * 64, 640), kNight)) << "2 units right of it";

    bar.transform().SetLocalRotationZ(0);
    bar.transform().SetLocalScale({1, 5, 1});  // 6 × 2 units now
    EXPECT_TRUE(probe::Near(Draw(360 + 2 * 64, 640 - 56), kRed));
}

// A turned sprite is sampled into a kept texture: what lies outside it (a corner of the box
// around it, where it stood in the frame before), and the part past the output's edge, must
// leave the background as it is.
TEST_F(RenderFixture, TurnedTranslucentSpriteBlendsOnlyWhereItLies) {
    AddCamera();
    GameObject& square =
        AddSprite("square", {SpriteShape::Square}, {-5.5f, 0}, {4, 4}, kRed);  // past the left
    square.GetComponent<SpriteRenderer>()->color.a = 0.5f;
    square.transform().SetLocalRotationZ(45);
    const int cx = 360 - static_cast<int>(5.5f * 64);
    const Rgb half = Draw(cx + 40, 640);
    EXPECT_TRUE(probe::Near(half, {138, 13, 25}, 12)) << "half red over the night background";
    EXPECT_TRUE(probe::Near(At(cx + 150, 640 - 150), kNight)) << "the box's corner, off the square";

    square.transform().SetLocalPosition({5, 0, 0});
    Draw(0, 0);
    EXPECT_TRUE(probe::Near(At(cx + 40, 640), kNight)) << "where it stood a frame before";
    EXPECT_TRUE(probe::Near(At(360 + 5 * 64, 640), half, 12));
}

// The kept texture a turned sprite is sampled into grows with the sprite: a sprite growing past
// what it was laid at still draws whole, as a renderer meeting it at that size draws it.
TEST_F(RenderFixture, GrowingTurnedSpriteDrawsWhole) {
    AddCamera();
    GameObject& shape = AddSprite("shape", {SpriteShape::Star}, {0.3f, -0.2f}, {1, 1}, kYellow);
    shape.transform().SetLocalRotationZ(30);
    for (int i = 0; i < 8; ++i) {
        shape.transform().SetLocalScale(
            {1.0f + 1.3f * static_cast<float>(i), 1.0f + static_cast<float>(i), 1});
        renderer->Draw(scene);
    }
    SDL_Surface* s = target.surface();
    std::vector<Rgb> grown;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3) grown.push_back(probe::PixelAt(s, x, y));
    Renderer fresh(target.renderer());
    fresh.Draw(scene);
    std::size_t i = 0, differing = 0;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3) differing += !(probe::PixelAt(s, x, y) == grown[i++]);
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(probe::CountDiffering(s, {0, 0, s->w, s->h}, kNight), 30000) << "drawn large";
}

// A long bar is nine-sliced into two pill ends and a stretched middle; the middle must draw.
TEST_F(RenderFixture, LongBarDrawsItsMiddleAndRoundEnds) {
    AddCamera();
    AddSprite("bar", {SpriteShape::Bar}, {0, 0}, {8, 0.5f}, kBlue);
    EXPECT_TRUE(probe::Near(Draw(360, 640), kBlue));
    EXPECT_TRUE(probe::Near(At(360 + 3 * 64, 640), kBlue));
    // The end is a half circle of radius 0.25: its corner is empty, its tip on the axis full.
    EXPECT_TRUE(probe::Near(At(360 + 4 * 64 - 2, 640 - 14), kNight));
    EXPECT_TRUE(probe::Near(At(360 + 4 * 64 - 3, 640), kBlue, 40));
}

TEST_F(RenderFixture, RoundedRectangleKeepsRoundCornersWhenWide) {
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    ui::Panel(canvas, "panel", {0, 0}, {600, 100}, ToColor(kRed), {SpriteShape::RoundRect});
    // The rect spans x 60..660, y 590..690 on the output; corners are cut by a radius of 25.
    EXPECT_TRUE(probe::Near(Draw(62, 592), kNight)) << "corner";
    EXPECT_TRUE(probe::Near(At(62, 640), kRed)) << "left edge, middle";
    EXPECT_TRUE(probe::Near(At(360, 592), kRed)) << "top edge, middle";
    EXPECT_TRUE(probe::Near(At(90, 600), kRed)) << "inside the corner's arc";
}

TEST_F(RenderFixture, NonInteractableButtonDrawsGrey) {
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    auto style = ui::ButtonStyle::Primary();
    style.sprite = {SpriteShape::Square};
    style.fill = ToColor(kRed);
    GameObject& b = ui::MakeButton(canvas, "ButtonStage01", "", {0, 0}, {200, 100}, style);
    EXPECT_TRUE(probe::Near(Draw(360, 640), kRed));
    b.GetComponent<Button>()->interactable = false;
    const Rgb grey = Draw(360, 640);
    EXPECT_FALSE(probe::Near(grey, kRed));
    EXPECT_LE(std::abs(grey.r - grey.g), 16) << grey;
}

TEST_F(RenderFixture, ParticlesDrawInTheWorldAndCount) {
    AddCamera();
    GameObject& fx = scene.CreateObject("bteffect");
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.burstCount = ps.maxParticles = 9;
    ps.startSpeed = 0;
    ps.startSize = 1;
    ps.startColor = ToColor(kYellow);
    ps.Play();
    EXPECT_TRUE(probe::Near(Draw(360, 640), kYellow));
    EXPECT_EQ(renderer->lastStats().particles, 9);

    fx.SetActive(false);
    EXPECT_TRUE(probe::Near(Draw(360, 640), kNight));
    EXPECT_EQ(renderer->lastStats().particles, 0);
}

TEST_F(RenderFixture, HigherCanvasDrawsOverLowerAndWorldStaysBelow) {
    AddCamera();
    AddSprite("world", {SpriteShape::Square}, {0, 0}, {4, 4}, kBlue, 100);
    GameObject& top = ui::CanvasRoot(scene, "top", 1);
    GameObject& bottom = ui::CanvasRoot(scene, "bottom", 0);
    ui::Picture(top, "a", {SpriteShape::Square}, {0, 0}, {50, 50}, ToColor(kGreen));
    ui::Picture(bottom, "b", {SpriteShape::Square}, {0, 0}, {100, 100}, ToColor(kRed));
    EXPECT_TRUE(probe::Near(Draw(360, 640), kGreen));
    EXPECT_TRUE(probe::Near(At(360 + 40, 640), kRed));
    EXPECT_TRUE(probe::Near(At(360 + 100, 640), kBlue));
    top.SetActive(false);
    EXPECT_TRUE(probe::Near(Draw(360, 640), kRed));
}

TEST_F(WideRenderFixture, CanvasIsLetterboxedAndMappingsAgree) {
    // 1000 × 1280: the canvas keeps scale 1 and is centred, 140 px from each side.
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    ui::Picture(canvas, "leftEdge", {SpriteShape::Square}, {-335, 0}, {50, 100}, ToColor(kRed));
    EXPECT_TRUE(probe::Near(Draw(150, 640), kRed));
    EXPECT_TRUE(probe::Near(At(130, 640), kNight));

    const Vector2 corner = renderer->CanvasToScreen({-360, 640});
    EXPECT_FLOAT_EQ(corner.x, 140);
    EXPECT_FLOAT_EQ(corner.y, 0);
    const Vector2 back = renderer->ScreenToCanvas({500, 640});
    EXPECT_FLOAT_EQ(back.x, 0);
    EXPECT_FLOAT_EQ(back.y, 0);
}

// --- text ---

class TextDrawing : public RenderFixture {
  protected:
    // Draws one text alone and returns how many pixels of its rect it coloured, keeping a copy
    // of which pixels those were in `mask`.
    int DrawText(const std::string& s, std::vector<bool>* mask = nullptr) {
        Scene local("text");
        GameObject& canvas = ui::CanvasRoot(local, "Canvas");
        ui::Label(canvas, "t", s, {0, 0}, {600, 120}, 72);
        renderer->Draw(local);
        const SDL_Rect rect{60, 580, 600, 120};
        if (mask) {
            mask->clear();
            for (int y = rect.y; y < rect.y + rect.h; ++y)
                for (int x = rect.x; x < rect.x + rect.w; ++x)
                    mask->push_back(!probe::Near(At(x, y), kNight, 24));
        }
        return probe::CountDiffering(target.surface(), rect, kNight);
    }
};

TEST_F(TextDrawing, EnglishAndKoreanDrawVisibleGlyphs) {
    ASSERT_TRUE(renderer->textReady());
    EXPECT_GT(DrawText("ENDLESS"), 1500);
    EXPECT_GT(DrawText("무한 모드"), 1500);
    EXPECT_GT(DrawText("스테이지"), 1500);
}

// A face without Hangul draws every syllable as the same box; real glyphs differ from each
// other and from the box drawn for a code point no font has.
TEST_F(TextDrawing, KoreanIsNotDrawnAsMissingGlyphBoxes) {
    std::vector<bool> mu, han, missing;
    DrawText("무", &mu);
    DrawText("한", &han);
    DrawText("\xEE\x80\x80", &missing);  // U+E000, private use: no glyph anywhere
    EXPECT_NE(mu, han);
    EXPECT_NE(mu, missing);
    EXPECT_NE(han, missing);
    EXPECT_NE(renderer->fonts().FilePath(FontFace::Hangul).find("Nanum"), std::string::npos)
        << renderer->fonts().FilePath(FontFace::Hangul);
}

TEST_F(TextDrawing, TextChangingEveryFrameKeepsTheCacheBounded) {
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    auto* text = ui::Label(canvas, "TextFloor", "", {0, 0}, {400, 100}, 48).GetComponent<Text>();
    const std::size_t cap = renderer->texts().capacity();
    for (std::size_t i = 0; i < cap + 50; ++i) {
        text->SetText(std::to_string(i));
        renderer->Draw(scene);
    }
    EXPECT_EQ(renderer->texts().size(), cap);
    EXPECT_EQ(renderer->texts().renderCount(), cap + 50);
}

// A window's static screen is drawn until its sprites are kept and then left as it is shown;
// any change to what it shows (a text, a colour, an object switched off, a panel opening, a
// sprite moving) draws it again, and each time the output holds what a fresh drawing gives.
TEST_F(RenderFixture, UnchangedFrameIsLeftAsShownAndAnyChangeDrawsAgain) {
    AddCamera();
    GameObject& box = AddSprite("box", {SpriteShape::RoundRect}, {1, 2}, {3, 2}, kGreen);
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    GameObject& label = ui::Label(canvas, "label", "DAILY BONUS", {0, 300}, {600, 100}, 60);
    GameObject& card = ui::Picture(canvas, "card", {SpriteShape::RoundRect}, {0, -200}, {400, 300},
                                   Color::Bytes(30, 34, 70));
    GameObject& panel = ui::Picture(canvas, "panel", {SpriteShape::RoundFrame}, {0, 0}, {500, 500},
                                    Color::Bytes(209, 0, 255));
    panel.SetActive(false);

    // Frames drawn until the next one is left as shown (at most 20).
    auto drawsUntilStill = [&] {
        int drawn = 0;
        while (drawn < 20 && renderer->DrawIfChanged(scene)) ++drawn;
        return drawn;
    };
    auto freshPixels = [&] {
        const SDL_Surface* s = target.surface();
        auto pixels = [s] {
            const auto* p = static_cast<const std::uint8_t*>(s->pixels);
            return std::vector<std::uint8_t>(p, p + static_cast<std::ptrdiff_t>(s->pitch) * s->h);
        };
        const std::vector<std::uint8_t> shown = pixels();
        Renderer fresh(target.renderer());
        for (int frame = 0; frame < SpriteCache::kKeepAfterFrames; ++frame) fresh.Draw(scene);
        return shown == pixels();
    };
    EXPECT_GE(drawsUntilStill(), SpriteCache::kKeepAfterFrames);
    EXPECT_LT(drawsUntilStill(), 1) << "nothing changed";
    EXPECT_TRUE(freshPixels());

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a text", [&] { label.GetComponent<Text>()->SetText("DAILY PRIZE"); }},
        {"a colour", [&] { card.GetComponent<Image>()->color = ToColor(kYellow); }},
        {"an object off", [&] { box.SetActive(false); }},
        {"a panel opening", [&] { panel.SetActive(true); }},
        {"a sprite moving",
         [&] {
             card.transform().SetLocalPosition({3, -200, 0});
         }},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_GE(drawsUntilStill(), 1) << c.what;
        EXPECT_TRUE(freshPixels()) << c.what;
        renderer->Draw(scene);  // the fresh renderers drew over its output
        EXPECT_LT(drawsUntilStill(), 2) << c.what;
    }
    renderer->Invalidate();
    EXPECT_TRUE(renderer->DrawIfChanged(scene)) << "the window's pixels may be lost";
}

// A full-screen panel of one opaque colour hides what lies under it: the world moving behind it
// changes nothing shown, so the frame is left as shown; a see-through panel hides nothing. The
// output always holds what a fresh drawing gives.
TEST_F(RenderFixture, WorldUnderAnOpaqueFullScreenPanelIsNotDrawn) {
    AddCamera();
    GameObject& box = AddSprite("box", {SpriteShape::RoundRect}, {1, 2}, {3, 2}, kGreen);
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    GameObject& panel = ui::Picture(canvas, "panel", {SpriteShape::Square}, {0, 0}, {720, 1280},
                                    Color::Bytes(30, 34, 70));
    ui::Label(panel, "title", "DAILY BONUS", {0, 300}, {600, 100}, 60);
    auto moveBox = [&, x = 0.0f]() mutable {
        x += 0.1f;
        box.transform().SetLocalPosition({x, 2, 0});
    };
    auto drawnOf = [&](int frames) {
        int drawn = 0;
        for (int f = 0; f < frames; ++f) {
            moveBox();
            drawn += renderer->DrawIfChanged(scene);
        }
        return drawn;
    };
    auto pixels = [&] {
        const SDL_Surface* s = target.surface();
        const auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return std::vector<std::uint8_t>(p, p + static_cast<std::ptrdiff_t>(s->pitch) * s->h);
    };
    auto fresh = [&] {
        Renderer other(target.renderer());
        for (int frame = 0; frame < SpriteCache::kKeepAfterFrames; ++frame) other.Draw(scene);
        return pixels();
    };

    drawnOf(10);
    EXPECT_EQ(drawnOf(10), 0) << "the box moves behind the panel";
    const std::vector<std::uint8_t> shown = pixels();
    EXPECT_EQ(shown, fresh());

    panel.GetComponent<Image>()->color = {30 / 255.0f, 34 / 255.0f, 70 / 255.0f, 0.9f};
    renderer->Invalidate();
    EXPECT_EQ(drawnOf(10), 10) << "seen through, the box moves in sight";
    const std::vector<std::uint8_t> through = pixels();
    EXPECT_EQ(through, fresh());
    EXPECT_NE(through, shown);
}

// Turned, half-transparent sprites blended straight into a software output's pixels give the
// pixels SDL's blended copy of the sampled texture gives: every pixel of a frame of shapes at
// several angles, sizes, tints and nine-sliced borders, overlapping and past the output's edges.
TEST_F(RenderFixture, TurnedSpritesBlendedStraightMatchTheirCopy) {
    AddCamera();
    struct Shape {
        Sprite sprite;
        Vector2 pos, size;
        float degrees, alpha;
        Rgb color;
    };
    const Shape shapes[] = {
        {{SpriteShape::Box, SpriteSize::Large}, {0.3f, 2}, {4, 4}, 11, 0.07f, {255, 255, 255}},
        {{SpriteShape::Box, SpriteSize::Large}, {-5.4f, -8.9f}, {3, 3}, 47, 0.5f, kRed},
        {{SpriteShape::Star, SpriteSize::Large}, {1, -1}, {5, 2.5f}, 200, 0.3f, kYellow},
        {{SpriteShape::Ring, SpriteSize::Large}, {5.2f, 9.5f}, {3, 3}, 301, 0.8f, kGreen},
        {{SpriteShape::RoundRect, SpriteSize::Small}, {-1, 5}, {6, 1.5f}, 33, 0.6f, kBlue},
        {{SpriteShape::Bar, SpriteSize::Small}, {2, -5}, {7, 0.6f}, 101, 0.9f, kRed},
        {{SpriteShape::Frame, SpriteSize::Small}, {-2, -2}, {3, 2}, 172, 0.99f, kGreen},
    };
    int order = 0;
    for (const Shape& s : shapes) {
        GameObject& o = AddSprite("shape", s.sprite, s.pos, s.size, s.color, order++);
        o.GetComponent<SpriteRenderer>()->color.a = s.alpha;
        o.transform().SetLocalRotationZ(s.degrees);
    }
    SDL_Surface* out = target.surface();
    renderer->Draw(scene);  // through the kept texture
    std::vector<Rgb> copied;
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x) copied.push_back(At(x, y));
    Renderer straight(target.renderer());
    straight.DrawsInto(out);
    straight.Draw(scene);
    std::size_t i = 0;
    int differing = 0;
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x, ++i)
            if (!(At(x, y) == copied[i]) && differing++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << At(x, y) << ", copied "
                              << copied[i];
    EXPECT_EQ(differing, 0);
    EXPECT_GT(probe::CountDiffering(out, {0, 0, out->w, out->h}, kNight, 2), 100000);
}

namespace {

bool Has(const std::vector<RasterizedSprite>& sprites, Sprite s) {
    for (const RasterizedSprite& r : sprites)
        if (r.sprite == s) return true;
    return false;
}

}  // namespace

// The sprites a scene shows can be rasterised on another thread and handed to the renderer: it
// draws the same pixels as one that rasterises them itself, makes no texture for a sprite it
// was handed and did not draw, and still draws a sprite it was not handed.
TEST_F(RenderFixture, SpritesRasterisedAheadDrawTheSamePixels) {
    AddCamera();
    AddSprite("gem", {SpriteShape::Gem}, {-2, 3}, {2.5f, 2.5f}, kYellow);
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    ui::Picture(canvas, "panel", {SpriteShape::RoundRect}, {10, -300}, {500, 220},
                {0.1f, 0.1f, 0.2f, 0.8f});
    std::vector<RasterizedSprite> ahead;
    std::thread([&] { ahead = Renderer::RasterizeShown(scene); }).join();
    EXPECT_TRUE(Has(ahead, {SpriteShape::Gem}) && Has(ahead, {SpriteShape::RoundRect}));
    ahead.push_back({{SpriteShape::Heart}, SpriteRaster::Rasterize({SpriteShape::Heart})});
    AddSprite("star", {SpriteShape::Star}, {2, -3}, {2, 2}, kBlue);  // not handed over

    const auto pixels = [&] {
        const SDL_Surface* s = target.surface();
        const auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return std::vector<std::uint8_t>(p, p + static_cast<std::ptrdiff_t>(s->pitch) * s->h);
    };
    renderer->sprites().Adopt(std::move(ahead));
    renderer->Draw(scene);
    const std::vector<std::uint8_t> handed = pixels();
    EXPECT_EQ(renderer->sprites().textureCount(), 3) << "gem, panel and star; not the heart";
    {
        Renderer own(target.renderer());
        own.Draw(scene);
        EXPECT_EQ(pixels(), handed);
    }
    AddSprite("heart", {SpriteShape::Heart}, {0, 0}, {2, 2}, kRed);
    renderer->Draw(scene);
    const std::vector<std::uint8_t> later = pixels();
    Renderer own(target.renderer());
    own.Draw(scene);
    EXPECT_EQ(pixels(), later) << "a sprite handed over but let go is rasterised when it shows";
}

// What lies under a full-screen panel of one opaque colour is neither drawn in the first frame
// (the panel's sprite is not made yet when it is looked at) nor rasterised ahead.
TEST_F(RenderFixture, FirstFrameLeavesOutWhatAnOpaquePanelCovers) {
    AddCamera();
    AddSprite("box", {SpriteShape::RoundRect}, {1, 2}, {3, 2}, kGreen);
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    ui::Picture(canvas, "behind", {SpriteShape::Gem}, {0, -400}, {100, 100}, ToColor(kRed));
    GameObject& panel = ui::Picture(canvas, "panel", {SpriteShape::Square}, {0, 0}, {720, 1280},
                                    Color::Bytes(30, 34, 70));
    ui::Picture(panel, "card", {SpriteShape::Frame}, {0, 100}, {300, 300}, ToColor(kYellow));
    const std::vector<RasterizedSprite> ahead = Renderer::RasterizeShown(scene);
    EXPECT_TRUE(Has(ahead, {SpriteShape::Square}) && Has(ahead, {SpriteShape::Frame}));
    EXPECT_FALSE(Has(ahead, {SpriteShape::RoundRect}) || Has(ahead, {SpriteShape::Gem}));

    renderer->Draw(scene);
    EXPECT_EQ(renderer->lastStats().sprites, 0) << "the world is under the panel";
    EXPECT_EQ(renderer->lastStats().images, 2) << "the panel and its card";
    EXPECT_EQ(At(360, 1000), (Rgb{30, 34, 70}));
}
