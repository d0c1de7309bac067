#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CloseGhost.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRaster.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SurfaceBlend.h"
#include "platform/render/TurnedSampler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// How a non-interactable control's image looks: its own alpha, a cool grey.
Color Greyed(Color c) {
    return {0.42f, 0.43f, 0.48f, c.a};
}

const Camera* FirstActiveCamera(const Scene& scene) {
    for (const auto& o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        if (const auto* cam = o->GetComponent<Camera>(); cam && cam->enabled()) return cam;
    }
    return nullptr;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, FontLibrary()) {}

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary fonts)
    : m_sdl(renderer),
      m_fonts(std::move(fonts)),
      m_texts(renderer, m_fonts),
      m_sprites(renderer),
      m_cache(renderer, m_sprites),
      m_flat(renderer) {
    m_world.reserve(512);
    m_canvases.reserve(16);
    m_elements.reserve(512);
    m_uiElements.reserve(512);
    m_canvasEnds.reserve(16);
    m_ghosts.reserve(4);
}

std::vector<RasterizedSprite> Renderer::RasterizeShown(const Scene& scene) {
    std::vector<RasterizedSprite> out;
    const auto rasterized = [&out](Sprite s) -> const SpriteImage& {
        for (const RasterizedSprite& r : out)
            if (r.sprite == s) return r.image;
        return out.emplace_back(RasterizedSprite{s, SpriteRaster::Rasterize(s)}).image;
    };
    std::vector<Canvas*> canvases;
    UISystem::CollectCanvases(scene, canvases);
    std::vector<GameObject*> elements, ofCanvas;
    for (const Canvas* canvas : canvases) {
        UISystem::CollectElements(*canvas, ofCanvas);
        elements.insert(elements.end(), ofCanvas.begin(), ofCanvas.end());
    }
    // As a frame draws them: what lies under an image covering the whole canvas with one opaque
    // colour (a full-screen panel's backdrop) is not drawn, so not rasterised either.
    std::size_t hidden = 0;
    const Vector2 half = Canvas::kReferenceSize * 0.5f;
    for (std::size_t i = elements.size(); i-- > 0 && hidden == 0;) {
        const auto* image = elements[i]->GetComponent<Image>();
        const auto* rt = elements[i]->GetComponent<RectTransform>();
        if (!image || !image->enabled() || !image->sprite || ToSdl(image->color).a != 255 || !rt)
            continue;
        const CanvasRect r = rt->Rect();
        if (r.x > -half.x || r.x + r.w < half.x || r.y > -half.y || r.y + r.h < half.y) continue;
        const std::vector<std::uint32_t>& texels = rasterized(image->sprite).pixels;
        if (!texels.empty() && texels[0] >> 24 == 255 &&
            std::all_of(texels.begin(), texels.end(),
                        [&](std::uint32_t t) { return t == texels[0]; }))
            hidden = i;
    }
    if (hidden == 0)
        for (const auto& o : scene.objects())
            if (const auto* sr = o->GetComponent<SpriteRenderer>();
                sr && sr->enabled() && o->activeInHierarchy() && sr->sprite && sr->color.a > 0)
                rasterized(sr->sprite);
    for (std::size_t i = hidden; i < elements.size(); ++i)
        if (const auto* image = elements[i]->GetComponent<Image>();
            image && image->enabled() && image->sprite && image->color.a > 0)
            rasterized(image->sprite);
    return out;
}

Renderer::~Renderer() {
    if (m_turned) SDL_DestroyTexture(m_turned);
    for (Ghost& g : m_ghosts)
        if (g.texture) SDL_DestroyTexture(g.texture);
}

Vector2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdl, &w, &h) != 0) return {0, 0};
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::Draw(Scene& scene) {
    Frame(scene, false);
}

bool Renderer::DrawIfChanged(Scene& scene) {
    // A closing panel's picture moves with the clock: such frames are always drawn.
    const CloseGhosts* closing = scene.FindSystem<CloseGhosts>();
    if (m_shown && m_still && !(closing && !closing->closing().empty())) {
        Frame(scene, true);
        if (m_hash == m_drawnHash) return false;
    }
    Frame(scene, false);
    return true;
}

void Renderer::Note(const void* data, std::size_t bytes) {
    // FNV-1a: what the frame is drawn from, byte by byte.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) m_hash = (m_hash ^ p[i]) * 0x100000001B3ull;
}

void Renderer::Frame(Scene& scene, bool dry) {
    const RenderStats stats = m_stats;
    m_stats = {};
    m_dry = dry;
    m_hash = 0xCBF29CE484222325ull;
    m_exact = true;
    const Vector2 output = OutputSize();
    const CanvasMapping mapping = CanvasMapping::ForOutput(output);
    // Before the clear: a new ghost's picture is drawn on a target of its own.
    if (!dry && output.x > 0 && output.y > 0) PrepareGhosts(scene, mapping, output);
    const Camera* camera = FirstActiveCamera(scene);
    const SDL_Color bg = ToSdl(camera ? camera->backgroundColor : kDefaultBackground);
    Note(&output, sizeof output);
    Note(&bg, sizeof bg);
    if (!dry) {
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_sdl, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(m_sdl);
        SDL_Surface* pixels = m_surface ? m_surface : SurfaceBlend::WindowSurface(m_sdl);
        m_direct = pixels && pixels->w == static_cast<int>(output.x) &&
                           pixels->h == static_cast<int>(output.y) && SurfaceBlend::Works(pixels)
                       ? pixels
                       : nullptr;
    }
    if (output.x > 0 && output.y > 0) {
        UISystem::CollectCanvases(scene, m_canvases);
        m_uiElements.clear();
        m_canvasEnds.clear();
        for (const Canvas* canvas : m_canvases) {
            UISystem::CollectElements(*canvas, m_elements);
            m_uiElements.insert(m_uiElements.end(), m_elements.begin(), m_elements.end());
            m_canvasEnds.push_back(m_uiElements.size());
        }
        m_hidden = HiddenElements(mapping, output);
        if (camera && m_hidden == 0) DrawWorld(scene, camera, output);
        for (std::size_t i = 0; i < m_canvases.size(); ++i)
            DrawCanvas(*m_canvases[i], mapping, i == 0 ? 0 : m_canvasEnds[i - 1], m_canvasEnds[i]);
    }
    m_dry = false;
    if (dry) {
        m_stats = stats;
        return;
    }
    m_direct = nullptr;  // a panel's picture, drawn before the next clear, is drawn elsewhere
    m_cache.EndFrame();
    m_sprites.LetGoAhead();  // what this frame did not draw is not drawn soon
    // A frame like the last one, every sprite in it kept: the next may be left as it is.
    m_still = m_exact && m_hash == m_drawnHash;
    m_drawnHash = m_hash;
    m_shown = true;
}

// --- world ---

void Renderer::CollectWorld(GameObject& o, int& sequence) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
            if (sr->sprite && sr->color.a > 0)
                m_world.push_back({sr->sortingOrder, sequence++, sr, false});
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) {
            if (ps->particleCount() > 0)
                m_world.push_back({ps->sortingOrder, sequence++, ps, true});
        }
    }
    for (GameObject* child : o.children())
        if (child->activeInHierarchy()) CollectWorld(*child, sequence);
}

void Renderer::DrawWorld(Scene& scene, const Camera* camera, Vector2 output) {
    m_world.clear();
    int sequence = 0;
    for (const auto& o : scene.objects())
        if (!o->parent() && o->activeInHierarchy()) CollectWorld(*o, sequence);
    std::sort(m_world.begin(), m_world.end(), [](const WorldItem& x, const WorldItem& y) {
        return x.order != y.order ? x.order < y.order : x.sequence < y.sequence;
    });

    const float ppu = camera->PixelsPerUnit(output);
    const Vector3 centre = camera->transform().position();
    // world → output: flip y, scale by pixels per unit, put the camera at the centre.
    ScreenAffine view{
        ppu, 0, 0, -ppu, output.x / 2 - centre.x * ppu, output.y / 2 + centre.y * ppu};
    for (const WorldItem& item : m_world) {
        if (item.particles)
            DrawParticles(*static_cast<const ParticleSystem*>(item.component), view);
        else
            DrawSpriteRenderer(*static_cast<const SpriteRenderer*>(item.component), view);
    }
}

void Renderer::DrawSpriteRenderer(const SpriteRenderer& sr, const ScreenAffine& view) {
    const Affine2 w = sr.transform().WorldMatrix();
    // view ∘ world: local sprite coordinates straight to output pixels.
    const ScreenAffine m{view.a * w.a + view.c * w.b,
                         view.b * w.a + view.d * w.b,
                         view.a * w.c + view.c * w.d,
                         view.b * w.c + view.d * w.d,
                         view.a * w.tx + view.c * w.ty + view.tx,
                         view.b * w.tx + view.d * w.ty + view.ty};
    const float sx = std::hypot(w.a, w.b), sy = std::hypot(w.c, w.d);
    if (sx == 0 || sy == 0) return;
    const float border = SpriteRaster::SliceBorder(sr.sprite.shape, sr.size.x * sx, sr.size.y * sy,
                                                   std::numeric_limits<float>::infinity());
    DrawSprite(sr.sprite, sr.color, m, -sr.size.x / 2, -sr.size.y / 2, sr.size.x, sr.size.y,
               border / sx, border / sy);
    ++m_stats.sprites;
}

void Renderer::DrawParticles(const ParticleSystem& ps, const ScreenAffine& view) {
    for (const auto& p : ps.particles()) {
        const float s = ps.CurrentSize(p);
        const Color c = ps.CurrentColor(p);
        if (s <= 0 || c.a <= 0) continue;
        const ScreenAffine m{view.a,
                             view.b,
                             view.c,
                             view.d,
                             view.a * p.position.x + view.c * p.position.y + view.tx,
                             view.b * p.position.x + view.d * p.position.y + view.ty};
        DrawSprite(ps.sprite, c, m, -s / 2, -s / 2, s, s, 0, 0);
        ++m_stats.particles;
    }
}

// --- UI ---

void Renderer::DrawCanvas(const Canvas& canvas, const CanvasMapping& mapping, std::size_t first,
                          std::size_t last) {
    const float dropPx = CloseGhost::kDropUnits * mapping.scale;
    for (std::size_t i = std::max(first, m_hidden); i < last; ++i) {
        const GameObject* o = m_uiElements[i];
        if (m_liveGhosts > 0) DrawGhosts(canvas, o, dropPx);
        DrawElement(*o, mapping);
    }
    if (m_liveGhosts > 0 && last > m_hidden) DrawGhosts(canvas, nullptr, dropPx);
}

std::size_t Renderer::HiddenElements(const CanvasMapping& mapping, Vector2 output) {
    // The last image that covers the whole output with one opaque colour (a full-screen
    // panel's backdrop): what is drawn before it, the world and the elements under it, is not
    // seen.
    for (std::size_t i = m_uiElements.size(); i-- > 0;) {
        const auto* image = m_uiElements[i]->GetComponent<Image>();
        const auto* rt = m_uiElements[i]->GetComponent<RectTransform>();
        if (!image || !image->enabled() || !image->sprite || ToSdl(image->color).a != 255 || !rt)
            continue;
        // The pixels DrawImage fills, rounded as it rounds them.
        const CanvasRect r = rt->Rect();
        const float tx = mapping.offsetX + Canvas::kReferenceSize.x / 2 * mapping.scale;
        const float ty = mapping.offsetY + Canvas::kReferenceSize.y / 2 * mapping.scale;
        if (std::lround(mapping.scale * r.x + tx) > 0 ||
            std::lround(mapping.scale * (r.x + r.w) + tx) < std::lround(output.x) ||
            std::lround(ty - mapping.scale * (r.y + r.h)) > 0 ||
            std::lround(ty - mapping.scale * r.y) < std::lround(output.y))
            continue;
        // Made first (it is drawn: nothing covers it), so the first frame knows its colour too.
        m_sprites.Get(image->sprite);
        std::uint32_t colour = 0;
        if (m_sprites.Uniform(image->sprite) && m_sprites.OneColourMiddle(image->sprite, colour) &&
            colour >> 24 == 255)
            return i;
    }
    return 0;
}

void Renderer::DrawElement(const GameObject& o, const CanvasMapping& mapping) {
    if (const auto* image = o.GetComponent<Image>(); image && image->enabled())
        DrawImage(*image, mapping);
    if (const auto* text = o.GetComponent<Text>(); text && text->enabled())
        DrawText(*text, mapping);
}

// --- closing panels ---

namespace {

// What a switched-off panel showed: itself and the descendants that are on in themselves,
// leaving out nested canvases, in draw order.
void CollectClosed(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* child : o.children())
        if (child->activeSelf() && !child->GetComponent<Canvas>()) CollectClosed(*child, out);
}

const Canvas* OwningCanvas(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (const auto* canvas = p->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// The element the panel's picture draws under: the first one its canvas draws after where the
// panel's subtree stood (nullptr: the picture draws last).
const GameObject* DrawsBefore(const GameObject& panel, const GameObject& canvasObject) {
    for (const GameObject* node = &panel; node != &canvasObject && node->parent();
         node = node->parent()) {
        const GameObject* parent = node->parent();
        if (!parent->activeInHierarchy()) continue;
        const auto& siblings = parent->children();
        auto it = std::find(siblings.begin(), siblings.end(), node);
        for (++it; it != siblings.end(); ++it)
            if ((*it)->activeInHierarchy() && !(*it)->GetComponent<Canvas>()) return *it;
    }
    return nullptr;
}

// Drawing over a clear target leaves colours multiplied by their alpha; the picture is drawn
// with the usual blending, which expects them whole. Multiplying by 255/alpha from a table in
// 16.16 fixed point spares a division a channel (a panel's card is seldom fully opaque).
constexpr std::array<std::uint32_t, 256> kWholeFactor = [] {
    std::array<std::uint32_t, 256> f{};
    for (std::uint32_t a = 1; a < 256; ++a) f[a] = (255u * 65536u + a / 2) / a;
    return f;
}();

void Unpremultiply(std::uint32_t* pixels, std::size_t count) {
    // A panel is mostly runs of one colour: the last pixel's answer serves most of them.
    std::uint32_t lastIn = 0, lastOut = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        const std::uint32_t a = p >> 24;
        if (a == 255 || a == 0) continue;
        if (p != lastIn) {
            const std::uint32_t f = kWholeFactor[a];
            auto whole = [f](std::uint32_t c) {
                return std::min<std::uint32_t>(255, (c * f + 32768) >> 16);
            };
            lastIn = p;
            lastOut = (a << 24) | (whole((p >> 16) & 0xFF) << 16) | (whole((p >> 8) & 0xFF) << 8) |
                      whole(p & 0xFF);
        }
        pixels[i] = lastOut;
    }
}

}  // namespace

void Renderer::PrepareGhosts(Scene& scene, const CanvasMapping& mapping, Vector2 output) {
    m_liveGhosts = 0;
    CloseGhosts* list = scene.FindSystem<CloseGhosts>();
    if (list) list->Expire(Time::unscaledTime());
    for (Ghost& g : m_ghosts) {
        g.live = false;
        const bool closing = list && std::find(list->closing().begin(), list->closing().end(),
                                               g.owner) != list->closing().end();
        if (!closing) g.owner = nullptr;
    }
    if (!list || list->closing().empty()) return;

    for (const CloseGhost* owner : list->closing()) {
        Ghost* ghost = nullptr;
        for (Ghost& g : m_ghosts)
            if (g.owner == owner) ghost = &g;
        const bool current = ghost && ghost->closes == owner->closes() &&
                             ghost->closedAt == owner->closedAt() && ghost->output == output;
        if (!current) {
            if (!ghost)
                for (Ghost& g : m_ghosts)
                    if (!g.owner && !ghost) ghost = &g;
            if (!ghost) ghost = &m_ghosts.emplace_back();
            Capture(*ghost, *owner, mapping, output);
        }
        const Canvas* canvas = OwningCanvas(owner->gameObject());
        if (!ghost->texture || ghost->area.w <= 0 || ghost->area.h <= 0 || !canvas) continue;
        ghost->canvas = canvas;
        ghost->before = DrawsBefore(owner->gameObject(), canvas->gameObject());
        ghost->live = true;
        ++m_liveGhosts;
    }
}

void Renderer::Capture(Ghost& ghost, const CloseGhost& owner, const CanvasMapping& mapping,
                       Vector2 output) {
    ghost.owner = &owner;
    ghost.closes = owner.closes();
    ghost.closedAt = owner.closedAt();
    ghost.output = output;
    ghost.area = {};
    m_elements.clear();
    CollectClosed(owner.gameObject(), m_elements);

    // The output pixels its images and texts cover, a pixel around for their soft edges.
    float x0 = output.x, y0 = output.y, x1 = 0, y1 = 0;
    for (const GameObject* o : m_elements) {
        const auto* rt = o->GetComponent<RectTransform>();
        if (!rt || (!o->GetComponent<Image>() && !o->GetComponent<Text>())) continue;
        const CanvasRect r = rt->Rect();
        const Vector2 tl = mapping.ToScreen({r.x, r.y + r.h}),
                      br = mapping.ToScreen({r.x + r.w, r.y});
        x0 = std::min(x0, tl.x), y0 = std::min(y0, tl.y);
        x1 = std::max(x1, br.x), y1 = std::max(y1, br.y);
    }
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(static_cast<int>(output.x), static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(static_cast<int>(output.y), static_cast<int>(std::ceil(y1)) + 1);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;

    if (!ghost.texture || ghost.textureW < w || ghost.textureH < h) {
        if (ghost.texture) SDL_DestroyTexture(ghost.texture);
        ghost.texture =
            SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        ghost.textureW = ghost.texture ? w : 0;
        ghost.textureH = ghost.texture ? h : 0;
        if (!ghost.texture) return;  // no picture: the panel just goes, as without a ghost
        SDL_SetTextureBlendMode(ghost.texture, SDL_BLENDMODE_BLEND);
    }
    if (SDL_SetRenderTarget(m_sdl, ghost.texture) != 0) return;
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 0);
    SDL_RenderClear(m_sdl);
    CanvasMapping shifted = mapping;
    shifted.offsetX -= static_cast<float>(left);
    shifted.offsetY -= static_cast<float>(top);
    const RenderStats stats = m_stats;  // the picture is not part of the frame's count
    for (const GameObject* o : m_elements) DrawElement(*o, shifted);
    m_stats = stats;

    const SDL_Rect rect{0, 0, w, h};
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (m_ghostPixels.size() < count) m_ghostPixels.resize(count);
    const bool read = SDL_RenderReadPixels(m_sdl, &rect, SDL_PIXELFORMAT_ARGB8888,
                                           m_ghostPixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(m_sdl, nullptr);
    if (!read) return;
    Unpremultiply(m_ghostPixels.data(), count);
    if (SDL_UpdateTexture(ghost.texture, &rect, m_ghostPixels.data(), w * 4) != 0) return;
    ghost.area = {left, top, w, h};
}

void Renderer::DrawGhosts(const Canvas& canvas, const GameObject* before, float dropPx) {
    for (const Ghost& g : m_ghosts) {
        if (!g.live || g.canvas != &canvas || g.before != before) continue;
        m_exact = false;  // it fades with the clock
        const float t = std::clamp(
            static_cast<float>((Time::unscaledTime() - g.closedAt) / CloseGhost::kSeconds), 0.0f,
            1.0f);
        const SDL_Rect src{0, 0, g.area.w, g.area.h};
        const SDL_Rect dst{
            g.area.x, g.area.y + static_cast<int>(std::lround(dropPx * Ease(Easing::EaseOut, t))),
            g.area.w, g.area.h};
        SDL_SetTextureColorMod(g.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(g.texture, ToByte(1.0f - t));
        SDL_RenderCopy(m_sdl, g.texture, &src, &dst);
        ++m_stats.ghosts;
    }
}

void Renderer::DrawImage(const Image& image, const CanvasMapping& mapping) {
    if (!image.sprite || image.color.a <= 0) return;
    const auto* rt = image.GetComponent<RectTransform>();
    if (!rt) return;
    Color color = image.color;
    if (const auto* button = image.GetComponent<Button>(); button && !button->interactable)
        color = Greyed(color);
    const CanvasRect r = rt->Rect();
    // canvas → output: centre origin and +y up to top-left origin and +y down.
    const ScreenAffine m{mapping.scale,
                         0,
                         0,
                         -mapping.scale,
                         mapping.offsetX + Canvas::kReferenceSize.x / 2 * mapping.scale,
                         mapping.offsetY + Canvas::kReferenceSize.y / 2 * mapping.scale};
    const float border = SpriteRaster::SliceBorder(image.sprite.shape, r.w, r.h, kMaxUiCorner);
    DrawSprite(image.sprite, color, m, r.x, r.y, r.w, r.h, border, border);
    ++m_stats.images;
}

void Renderer::DrawText(const Text& text, const CanvasMapping& mapping) {
    if (text.text().empty() || text.color.a <= 0) return;
    const auto* rt = text.GetComponent<RectTransform>();
    if (!rt) return;
    const CanvasRect r = rt->Rect();
    // A scaled text (a pop, a shrinking caption) is laid out at its own size and the picture
    // scaled, so it keeps its line breaks and a changing scale makes no new textures.
    const Vector3 scale = text.transform().lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (sx <= 0 || sy <= 0) return;
    const int linePx = static_cast<int>(std::lround(text.fontSize * mapping.scale));
    const int wrapPx =
        text.wrap ? std::max(1, static_cast<int>(std::floor(r.w / sx * mapping.scale))) : 0;
    const float place[] = {r.x,
                           r.y,
                           r.w,
                           r.h,
                           sx,
                           sy,
                           mapping.scale,
                           mapping.offsetX,
                           mapping.offsetY,
                           text.color.r,
                           text.color.g,
                           text.color.b,
                           text.color.a};
    const int layout[] = {linePx, wrapPx, static_cast<int>(text.align)};
    const std::size_t length = text.text().size();
    Note(&length, sizeof length);
    Note(text.text().data(), length);
    Note(place, sizeof place);
    Note(layout, sizeof layout);
    if (m_dry) return;
    const TextTexture t = m_texts.Get(text.text(), linePx, wrapPx, text.align);
    if (!t.texture) {
        m_exact = false;  // it may be there next time
        return;
    }

    const Vector2 topLeft = mapping.ToScreen({r.x, r.y + r.h});
    const float w = r.w * mapping.scale, h = r.h * mapping.scale;
    const float tw = static_cast<float>(t.width) * sx, th = static_cast<float>(t.height) * sy;
    float x = topLeft.x + (w - tw) / 2;
    if (text.align == TextAlign::Left) x = topLeft.x;
    if (text.align == TextAlign::Right) x = topLeft.x + w - tw;
    const float y = topLeft.y + (h - th) / 2;
    const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                       static_cast<int>(std::lround(tw)), static_cast<int>(std::lround(th))};
    const SDL_Color c = ToSdl(text.color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_RenderCopy(m_sdl, t.texture, nullptr, &dst);
    ++m_stats.texts;
}

// --- sprites ---

namespace {

constexpr float kAxisEps = 1e-4f;

bool AxisAligned(float a, float b, float c, float d) {
    return std::abs(b) < kAxisEps && std::abs(c) < kAxisEps && a > 0 && d < 0;
}

}  // namespace

void Renderer::DrawSprite(Sprite sprite, Color color, const ScreenAffine& m, float x0, float y0,
                          float w, float h, float bx, float by) {
    const float shape[] = {color.r, color.g, color.b, color.a, m.a, m.b, m.c, m.d,
                           m.tx,    m.ty,    x0,      y0,      w,   h,   bx,  by};
    Note(&sprite, sizeof sprite);
    Note(shape, sizeof shape);
    if (m_dry) return;
    SDL_Texture* tex = m_sprites.Get(sprite);
    if (!tex || w == 0 || h == 0) return;
    const int n = SpriteRaster::TextureSize(sprite.size);
    const SDL_Color c = ToSdl(color);
    const int border = SpriteRaster::TexelBorder(sprite);
    if (border == 0 || (bx <= 0 && by <= 0)) {
        if (AxisAligned(m.a, m.b, m.c, m.d) &&
            DrawCached(sprite, false, c, m, {x0, x0 + w}, {y0 + h, y0}))
            return;
        if (!AxisAligned(m.a, m.b, m.c, m.d) &&
            DrawTurned(sprite, c, m, {x0, x0, x0 + w, x0 + w}, {y0 + h, y0 + h, y0, y0}, 0))
            return;
        DrawQuad(tex, n, SDL_Rect{0, 0, n, n}, c, m, x0, y0, x0 + w, y0 + h);
        return;
    }
    bx = std::min(bx, w / 2);
    by = std::min(by, h / 2);
    // Three columns and three rows; texture rows run top-down while local y runs up.
    const float xs[4] = {x0, x0 + bx, x0 + w - bx, x0 + w};
    const float ys[4] = {y0 + h, y0 + h - by, y0 + by, y0};
    if (AxisAligned(m.a, m.b, m.c, m.d) &&
        DrawCached(sprite, true, c, m, {xs[0], xs[1], xs[2], xs[3]}, {ys[0], ys[1], ys[2], ys[3]}))
        return;
    if (!AxisAligned(m.a, m.b, m.c, m.d) && DrawTurned(sprite, c, m, {xs[0], xs[1], xs[2], xs[3]},
                                                       {ys[0], ys[1], ys[2], ys[3]}, border))
        return;
    const int us[4] = {0, border, n - border, n};
    for (int row = 0; row < 3; ++row) {
        if (ys[row] - ys[row + 1] <= 0) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0) continue;
            const SDL_Rect src{us[col], us[row], us[col + 1] - us[col], us[row + 1] - us[row]};
            DrawQuad(tex, n, src, c, m, xs[col], ys[row + 1], xs[col + 1], ys[row]);
        }
    }
}

bool Renderer::DrawCached(Sprite sprite, bool sliced, SDL_Color color, const ScreenAffine& m,
                          std::initializer_list<float> xs, std::initializer_list<float> ys) {
    // Whole pixels, rounded from shared edges as the slices are, so the layout is the one a
    // stretched copy would fill. Local y runs up, screen rows down: ys go top to bottom.
    std::array<int, 4> px{}, py{};
    std::size_t i = 0;
    for (float x : xs) px[i++] = static_cast<int>(std::lround(m.a * x + m.c * *ys.begin() + m.tx));
    i = 0;
    for (float y : ys) py[i++] = static_cast<int>(std::lround(m.b * *xs.begin() + m.d * y + m.ty));
    const std::size_t count = xs.size() - 1;
    SpriteLayout layout{sprite, sliced, color, -1, {}, {}};
    for (std::size_t k = 0; k < count; ++k) {
        layout.cols[k] = static_cast<std::int16_t>(std::max(0, px[k + 1] - px[k]));
        layout.rows[k] = static_cast<std::int16_t>(std::max(0, py[k + 1] - py[k]));
    }
    const int width = layout.width(), height = layout.height();
    if (width <= 0 || height <= 0) return true;  // nothing to fill
    bool tileCols = sliced && m_sprites.UniformMiddleColumns(sprite);
    bool tileRows = sliced && m_sprites.UniformMiddleRows(sprite);
    int strip = kStripWidth;
    if (!sliced && m_sprites.Uniform(sprite) && (width > kFillTile || height > kFillTile)) {
        // A large area of one colour (a full-screen backdrop): laid as the middle of a sliced
        // sprite with no border, from one kept tile.
        px = {px[0], px[0], px[1], px[1]};
        py = {py[0], py[0], py[1], py[1]};
        layout.sliced = true;
        layout.cols = {0, layout.cols[0], 0};
        layout.rows = {0, layout.rows[0], 0};
        tileCols = width > kFillTile;
        tileRows = height > kFillTile;
        strip = kFillTile;
    }
    if (!tileCols && !tileRows) return CopyLayout(layout, {px[0], py[0], width, height});
    // A sliced sprite whose middle repeats one column (row): each slice is kept on its own, a
    // middle one as a strip of one length laid side by side over the part on screen, so a bar
    // of any width (a timer bar shrinks every frame), a frame sliding by fractions of a pixel
    // or a full-screen panel is drawn from a few small textures that all its sizes share. An
    // empty middle (an outline's) is not laid at all.
    const bool skipMiddle = m_sprites.EmptyMiddle(sprite);
    const Vector2 output = OutputSize();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int w = layout.cols[static_cast<std::size_t>(col)];
            const int h = layout.rows[static_cast<std::size_t>(row)];
            if (w <= 0 || h <= 0 || (skipMiddle && row == 1 && col == 1)) continue;
            const bool repeatX = col == 1 && tileCols, repeatY = row == 1 && tileRows;
            const int tw = repeatX ? strip : w, th = repeatY ? strip : h;
            SpriteLayout slice{sprite, true, color, static_cast<std::int8_t>(row * 3 + col),
                               {},     {}};
            slice.cols[static_cast<std::size_t>(col)] = static_cast<std::int16_t>(tw);
            slice.rows[static_cast<std::size_t>(row)] = static_cast<std::int16_t>(th);
            // A repeated slice is the same everywhere, so only its part on screen is laid.
            const int x0 = repeatX ? std::max(px[col], 0) : px[col];
            const int x1 =
                repeatX ? std::min(px[col + 1], static_cast<int>(output.x)) : px[col + 1];
            const int y0 = repeatY ? std::max(py[row], 0) : py[row];
            const int y1 =
                repeatY ? std::min(py[row + 1], static_cast<int>(output.y)) : py[row + 1];
            for (int y = y0; y < y1; y += th)
                for (int x = x0; x < x1; x += tw)
                    if (!CopyLayout(slice, {x, y, std::min(tw, x1 - x), std::min(th, y1 - y)}))
                        return false;
        }
    }
    return true;
}

bool Renderer::CopyLayout(const SpriteLayout& layout, const SDL_Rect& dst) {
    // The layout's top-left dst.w × dst.h pixels (all of it but for a strip of a middle).
    const SDL_Rect src{0, 0, dst.w, dst.h};
    const CopyPlan* plan = nullptr;
    if (SDL_Texture* t = m_cache.Get(layout, &plan)) {
        plan->Lay(m_sdl, t, dst, m_flat, m_direct);
        return true;
    }
    // Not kept (yet): one opaque colour is a fill, the pixels its kept texture would give;
    // anything else a tinted copy of a stretch.
    std::uint32_t colour = 0;
    if (m_cache.OneColour(layout, colour) && colour >> 24 == 255 && m_flat.Fill(dst, colour))
        return true;
    m_exact = false;  // kept later, it may differ by a level: the frame is drawn again
    SDL_Rect area{};
    SDL_Texture* scratch = m_cache.Stretch(layout, area);
    if (!scratch) return false;
    SDL_RenderCopy(m_sdl, scratch, &src, &dst);
    return true;
}

bool Renderer::DrawTurned(Sprite sprite, SDL_Color color, const ScreenAffine& m,
                          std::array<float, 4> xs, std::array<float, 4> ys, int border) {
    // SDL's software triangles blend texel by texel through a generic path; a turned sprite
    // is sampled here instead (nearest texel, as those triangles do), blended straight into a
    // software output's pixels where it can be, else into a kept streaming texture laid 1:1.
    const SpriteImage* image = m_sprites.Image(sprite);
    const Vector2 output = OutputSize();
    const int ow = static_cast<int>(output.x), oh = static_cast<int>(output.y);
    if (!image || ow <= 0 || oh <= 0) return false;
    const float det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-12f) return true;  // a line: nothing to fill
    float left = std::numeric_limits<float>::infinity(), right = -left, top = left, bottom = -left;
    for (float x : {xs[0], xs[3]})
        for (float y : {ys[0], ys[3]}) {
            const SDL_FPoint p = m.Apply(x, y);
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    SDL_Rect area{std::max(0, static_cast<int>(std::floor(left))),
                  std::max(0, static_cast<int>(std::floor(top))), 0, 0};
    area.w = std::min(ow, static_cast<int>(std::ceil(right))) - area.x;
    area.h = std::min(oh, static_cast<int>(std::ceil(bottom))) - area.y;
    if (area.w <= 0 || area.h <= 0) return true;  // off the output
    const TurnedSampler sampler(*image, m_turnedRegions.Get(sprite, *image), color,
                                {m.a, m.b, m.c, m.d, m.tx, m.ty}, xs, ys, border, {area.x, area.y});
    if (m_direct && color.a < 255) {
        // Straight into the output's pixels: no texture to fill and copy, and the spans of one
        // colour blend as one colour.
        SDL_RenderFlush(m_sdl);  // what was asked for before is in the pixels
        if (m_turnedRow.size() < static_cast<std::size_t>(ow))
            m_turnedRow.resize(static_cast<std::size_t>(ow));
        for (int row = 0; row < area.h; ++row)
            sampler.BlendRow(row, area.w, m_direct, m_turnedRow.data());
        return true;
    }
    if (!m_turned || m_turnedW < area.w || m_turnedH < area.h) {
        // Only as large as the largest sprite laid so far (in steps, so a growing one makes
        // few textures): the background shapes cover a part of the output, not all of it.
        const auto step = [](int side, int have, int limit) {
            return std::min(limit,
                            (std::max(side, have) + kTurnedStep - 1) / kTurnedStep * kTurnedStep);
        };
        const int w = step(area.w, m_turnedW, ow), h = step(area.h, m_turnedH, oh);
        if (m_turned) SDL_DestroyTexture(m_turned);
        m_turned =
            SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        m_turnedW = m_turned ? w : 0;
        m_turnedH = m_turned ? h : 0;
        if (!m_turned) return false;
        SDL_SetTextureBlendMode(m_turned, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect part{0, 0, area.w, area.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_turned, &part, &locked, &pitch) != 0) return false;
    for (int row = 0; row < area.h; ++row)
        sampler.Row(row,
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                     static_cast<std::ptrdiff_t>(row) * pitch),
                    area.w);
    SDL_UnlockTexture(m_turned);
    SDL_RenderCopy(m_sdl, m_turned, &part, &area);
    return true;
}

void Renderer::DrawQuad(SDL_Texture* texture, int texSize, const SDL_Rect& src, SDL_Color color,
                        const ScreenAffine& m, float x0, float y0, float x1, float y1) {
    const SDL_FPoint tl = m.Apply(x0, y1), tr = m.Apply(x1, y1), br = m.Apply(x1, y0),
                     bl = m.Apply(x0, y0);
    if (AxisAligned(m.a, m.b, m.c, m.d)) {
        // Whole pixels, rounded from shared edges, so slices meet with no seam.
        const int left = static_cast<int>(std::lround(tl.x)),
                  right = static_cast<int>(std::lround(br.x));
        const int top = static_cast<int>(std::lround(tl.y)),
                  bottom = static_cast<int>(std::lround(br.y));
        if (right <= left || bottom <= top) return;
        const SDL_Rect dst{left, top, right - left, bottom - top};
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopy(m_sdl, texture, &src, &dst);
        return;
    }
    const float inv = 1.0f / static_cast<float>(texSize);
    const float u0 = static_cast<float>(src.x) * inv, u1 = static_cast<float>(src.x + src.w) * inv;
    const float v0 = static_cast<float>(src.y) * inv, v1 = static_cast<float>(src.y + src.h) * inv;
    const SDL_Vertex verts[4] = {
        {tl, color, {u0, v0}}, {tr, color, {u1, v0}}, {br, color, {u1, v1}}, {bl, color, {u0, v1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(m_sdl, texture, verts, 4, kIndices, 6);
}

}  // namespace engine
