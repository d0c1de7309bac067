#pragma once
// Draws a scene with an SDL renderer: the world through the first active Camera, then every
// active Canvas over it, letterboxed. It owns nothing of the scene, only what it made to draw
// it (sprite and text textures, open fonts).
//
// World: SpriteRenderers and ParticleSystems of active objects, by sortingOrder, ties in
// hierarchy order (a parent before its children, earlier siblings first); z does not order.
// UI: canvases by sortingOrder, inside each the hierarchy order (UISystem's order, so what is
// drawn on top is what a press reaches). An object's Image draws before its Text; a
// non-interactable Button's Image draws greyed. Rounded rectangles, outlines and bars are
// nine-sliced, so their corners keep their shape at any size.
//
// A panel with a CloseGhost that was switched off is drawn once more into a picture of its own,
// which then slides down and fades where the panel stood in the hierarchy order, for the
// ghost's short while (see CloseGhost.h); the panel itself is gone from the hit test at once.
//
// Draw allocates nothing in a steady scene: scratch lists are kept, textures are cached. A ghost
// makes its picture when the panel closes and keeps the texture for the next one.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/render/CanvasMapping.h"
#include "platform/render/FlatFill.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TurnedSampler.h"

namespace engine {

class Camera;
class Canvas;
class CloseGhost;
class Component;
class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;

/// What the last Draw drew, for tests and benchmarks.
struct RenderStats {
    int sprites = 0;
    int particles = 0;
    int images = 0;
    int texts = 0;
    int ghosts = 0;  ///< pictures of closing panels
};

class Renderer {
  public:
    /// Largest corner radius of rounded UI rectangles, in canvas units.
    static constexpr float kMaxUiCorner = 32.0f;
    /// The clear colour when the scene has no active camera.
    static constexpr Color kDefaultBackground = Color::Bytes(0x16, 0x1A, 0x33);
    /// Width of the kept strip a wide sliced sprite's middle is laid from.
    static constexpr int kStripWidth = 128;
    /// Side of the kept tile a large area of one colour is laid from (one that a layout the
    /// cache does not keep yet can be stretched into, so a fading backdrop is drawn so too).
    static constexpr int kFillTile = SpriteCache::kScratchWidth;

    /// Does not take the SDL renderer; it must outlive this object (the textures made here are
    /// destroyed with it).
    explicit Renderer(SDL_Renderer* renderer);
    /// As above, with fonts already looked up (the window looks them up while it opens).
    Renderer(SDL_Renderer* renderer, FontLibrary fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The sprites the scene's active SpriteRenderers and Images show, rasterised, for
    /// sprites().Adopt. Touches no SDL renderer: callable on another thread while nothing else
    /// uses the scene, so the first frame need not rasterise them.
    static std::vector<RasterizedSprite> RasterizeShown(const Scene& scene);

    /// Clears the output and draws the scene (order above). Does not present: the window
    /// front-end calls SDL_RenderPresent, a screenshot reads the pixels instead.
    void Draw(Scene& scene);

    /// The surface the SDL renderer draws the output into, when it is a software renderer on a
    /// surface of its own (an OffscreenTarget's): some one-colour bands are then blended
    /// straight into it. A software renderer's window surface is found without this.
    void DrawsInto(SDL_Surface* surface) { m_surface = surface; }

    /// Draws as Draw does, unless the output already shows this frame: the last one drawn
    /// here, drawn from the same sprites, texts, colours and places, every sprite of it kept
    /// (so drawing it again gives the same pixels). Then it draws nothing and returns false.
    /// For a software renderer's window, whose pixels stay between presents; call Invalidate
    /// when they may not have (the window exposed, resized).
    bool DrawIfChanged(Scene& scene);
    /// The output may no longer show the last frame drawn: DrawIfChanged draws the next.
    void Invalidate() { m_shown = false; }

    /// The output's size in pixels.
    Vector2 OutputSize() const;
    /// The canvas placement on the current output.
    CanvasMapping Mapping() const { return CanvasMapping::ForOutput(OutputSize()); }
    /// Canvas point → output pixel and back, for the window's mouse and touch positions.
    Vector2 CanvasToScreen(Vector2 canvas) const { return Mapping().ToScreen(canvas); }
    Vector2 ScreenToCanvas(Vector2 screen) const { return Mapping().ToCanvas(screen); }

    /// What the last Draw drew.
    const RenderStats& lastStats() const { return m_stats; }
    /// The SDL renderer drawn with (not owned).
    SDL_Renderer* sdl() const { return m_sdl; }
    /// Text can be drawn (fonts library up).
    bool textReady() const { return m_context.ok(); }
    /// The caches behind the drawing, for tests and diagnostics.
    FontLibrary& fonts() { return m_fonts; }
    TextCache& texts() { return m_texts; }
    SpriteAtlas& sprites() { return m_sprites; }
    SpriteCache& spriteCache() { return m_cache; }

  private:
    /// local (x, y) → output pixel: x' = a x + c y + tx, y' = b x + d y + ty.
    struct ScreenAffine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        SDL_FPoint Apply(float x, float y) const {
            return {a * x + c * y + tx, b * x + d * y + ty};
        }
    };
    struct WorldItem {
        int order;
        int sequence;
        Component* component;
        bool particles;
    };

    /// A frame: drawn, or with `dry` only what it is drawn from noted (m_hash).
    void Frame(Scene& scene, bool dry);
    void Note(const void* data, std::size_t bytes);
    void DrawWorld(Scene& scene, const Camera* camera, Vector2 output);
    void CollectWorld(GameObject& o, int& sequence);
    void DrawSpriteRenderer(const SpriteRenderer& sr, const ScreenAffine& view);
    void DrawParticles(const ParticleSystem& ps, const ScreenAffine& view);
    /// A closing panel's picture: where it stood on the output, and where it draws now.
    struct Ghost {
        const CloseGhost* owner = nullptr;  // nullptr: a free slot keeping its texture
        std::uint32_t closes = 0;           // the close the picture was made for
        double closedAt = 0.0;
        Vector2 output;  // the output size it was made at
        SDL_Texture* texture = nullptr;
        int textureW = 0, textureH = 0;
        SDL_Rect area{};  // output pixels the picture covers at the panel's place
        const Canvas* canvas = nullptr;
        const GameObject* before = nullptr;  // drawn just before this element (nullptr: last)
        bool live = false;                   // drawn this frame
    };

    void PrepareGhosts(Scene& scene, const CanvasMapping& mapping, Vector2 output);
    void Capture(Ghost& ghost, const CloseGhost& owner, const CanvasMapping& mapping,
                 Vector2 output);
    void DrawGhosts(const Canvas& canvas, const GameObject* before, float dropPx);
    /// The canvas's elements m_uiElements[first, last), but for those hidden.
    void DrawCanvas(const Canvas& canvas, const CanvasMapping& mapping, std::size_t first,
                    std::size_t last);
    /// How many of m_uiElements (and with them the world) lie under one covering the output
    /// with an opaque colour, so are not drawn.
    std::size_t HiddenElements(const CanvasMapping& mapping, Vector2 output);
    void DrawElement(const GameObject& o, const CanvasMapping& mapping);
    void DrawImage(const Image& image, const CanvasMapping& mapping);
    void DrawText(const Text& text, const CanvasMapping& mapping);
    /// The sprite over the local rectangle [x0, x0+w] × [y0, y0+h] (y up), nine-sliced with
    /// borders bx, by (local units) when the shape slices.
    void DrawSprite(Sprite sprite, Color color, const ScreenAffine& m, float x0, float y0, float w,
                    float h, float bx, float by);
    /// Draws an axis-aligned sprite 1:1 from the cache: xs are its column edges left to right,
    /// ys its row edges top to bottom (local units). False when the cache does not keep that
    /// layout (yet) and it does not fit the cache's scratch texture: the caller draws it
    /// stretched.
    bool DrawCached(Sprite sprite, bool sliced, SDL_Color color, const ScreenAffine& m,
                    std::initializer_list<float> xs, std::initializer_list<float> ys);
    /// The layout's top-left dst.w × dst.h pixels at dst, from the cache or its scratch texture.
    bool CopyLayout(const SpriteLayout& layout, const SDL_Rect& dst);
    /// A turned sprite, sampled on the CPU into m_direct or m_turned (copied 1:1); xs and ys are
    /// its local column and row edges (rows top to bottom), border its slices' texel border. False
    /// when that cannot be done: the caller draws it as triangles.
    bool DrawTurned(Sprite sprite, SDL_Color color, const ScreenAffine& m, std::array<float, 4> xs,
                    std::array<float, 4> ys, int border);
    void DrawQuad(SDL_Texture* texture, int texSize, const SDL_Rect& src, SDL_Color color,
                  const ScreenAffine& m, float x0, float y0, float x1, float y1);

    RenderContext m_context;  // first: the fonts below close before it shuts SDL2_ttf down
    SDL_Renderer* m_sdl;
    FontLibrary m_fonts;
    TextCache m_texts;
    SpriteAtlas m_sprites;
    SpriteCache m_cache;
    FlatFill m_flat;                   // the one-colour middles of kept sprites
    SDL_Surface* m_surface = nullptr;  // see DrawsInto
    SDL_Surface* m_direct = nullptr;   // the output's pixels while a frame is drawn, if usable
    // What frames are drawn from (see DrawIfChanged).
    bool m_dry = false;             // noting only
    std::uint64_t m_hash = 0;       // of the frame being drawn or noted
    std::uint64_t m_drawnHash = 0;  // of the last frame drawn
    bool m_exact = true;            // every sprite of the frame came kept
    bool m_still = false;           // the last frame drawn was the one before it again
    bool m_shown = false;           // the output shows the last frame drawn
    RenderStats m_stats;
    std::vector<WorldItem> m_world;
    std::vector<Canvas*> m_canvases;
    std::vector<GameObject*> m_elements;
    std::vector<GameObject*> m_uiElements;  // every canvas's, in drawing order
    std::vector<std::size_t> m_canvasEnds;  // where each canvas's end in m_uiElements
    std::size_t m_hidden = 0;               // m_uiElements not drawn, and the world with them
    std::vector<Ghost> m_ghosts;
    int m_liveGhosts = 0;
    static constexpr int kTurnedStep = 64;
    SDL_Texture* m_turned = nullptr;  // streaming, turned sprites: the largest laid so far
    int m_turnedW = 0, m_turnedH = 0;
    SpriteRegionCache m_turnedRegions;         // where turned sprites' rows are filled, not sampled
    std::vector<std::uint32_t> m_turnedRow;    // a row sampled before it is blended into m_direct
    std::vector<std::uint32_t> m_ghostPixels;  // read-back scratch, grown only when a picture is
};

}  // namespace engine
