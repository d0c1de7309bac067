// Every screen in both languages, checked as a player sees and touches it: each control's
// centre reaches that control first (nothing drawn over it catches the touch, the banner
// included), each text fits its box, no two texts overlap, no text is cut by something drawn
// over it, and a Korean screen shows no English words.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "tests/scenes/layout/ScreenTour.h"

using namespace engine;

namespace {

// Panels at least this opaque hide what is drawn under them.
constexpr float kOpaque = 0.85f;
// Line boxes carry the font's ascent and descent; ink this close does not touch.
constexpr float kTouchSlack = 4.0f;

struct Drawn {
    GameObject* object;
    CanvasRect rect;
};

struct VisibleText {
    std::size_t order;  // place in the draw list
    std::string name;
    std::string text;
    CanvasRect box;  // its RectTransform
    CanvasRect ink;  // where its lines are drawn
};

std::string Describe(const CanvasRect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}

bool Intersect(const CanvasRect& a, const CanvasRect& b, CanvasRect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 - x0 <= kTouchSlack || y1 - y0 <= kTouchSlack) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool Holds(const CanvasRect& outer, const CanvasRect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

bool IsOpaqueImage(const GameObject& o) {
    const auto* image = o.GetComponent<Image>();
    return image && image->enabled() && image->sprite && image->color.a >= kOpaque &&
           image->sprite.shape != SpriteShape::RoundFrame &&
           image->sprite.shape != SpriteShape::Frame;
}

// Latin words left once numbers, the game's and the maker's names and "x2"-like tokens are
// taken out.
std::string EnglishIn(std::string text) {
    for (const char* name : {"Plinkrow", "quorvale"})
        for (std::size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, std::string(name).size(), " ");
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool times = (c == 'x' || c == 'X') && i + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                           (i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1])));
        if (std::isalpha(c) && c < 128 && !times) words += static_cast<char>(c);
    }
    return words;
}

struct Case {
    std::size_t screen;
    const char* lang;
    tour::Moment moment = tour::Moment::Settled;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << tour::Screens()[c.screen].name << " in " << c.lang
        << (c.moment == tour::Moment::FirstFrame ? ", first frame" : "");
}

std::vector<Case> EveryScreenInBothLanguages() {
    std::vector<Case> cases;
    for (std::size_t i = 0; i < tour::Screens().size(); ++i)
        for (const char* lang : {"en", "ko"}) cases.push_back({i, lang});
    return cases;
}

// Korean screens from the first frame they are drawn in (panels opened during a frame
// included) and once they have settled.
std::vector<Case> EveryKoreanFrame() {
    std::vector<Case> cases;
    for (std::size_t i = 0; i < tour::Screens().size(); ++i)
        for (tour::Moment m : {tour::Moment::FirstFrame, tour::Moment::Settled})
            cases.push_back({i, "ko", m});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = tour::Screens()[info.param.screen].name;
    for (char& c : name)
        if (c == ' ') c = '_';
    name += std::string("_") + info.param.lang;
    if (info.param.moment == tour::Moment::FirstFrame) name += "_first_frame";
    return name;
}

class ScreenLayout : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const Case& c = GetParam();
        m_visit = std::make_unique<tour::Visit>(tour::Screens()[c.screen], c.lang, c.moment);
        ASSERT_EQ(m_visit->error(), "");
        m_banner = tour::AddBannerStandIn(*m_visit);
        Collect();
    }

    // Everything the canvases draw, bottom first, and the texts among them that show.
    void Collect() {
        Scene& scene = m_visit->scene();
        std::vector<Canvas*> canvases;
        std::vector<GameObject*> elements;
        UISystem::CollectCanvases(scene, canvases);
        for (Canvas* canvas : canvases) {
            UISystem::CollectElements(*canvas, elements);
            for (GameObject* o : elements)
                if (const auto* rect = o->GetComponent<RectTransform>())
                    m_drawn.push_back({o, rect->Rect()});
        }
        for (std::size_t i = 0; i < m_drawn.size(); ++i) {
            const auto* text = m_drawn[i].object->GetComponent<Text>();
            if (!text || !text->enabled() || text->text().empty() || text->color.a <= 0) continue;
            const CanvasRect box = m_drawn[i].rect;
            // As the renderer lays a scaled text out: at its own size, the picture scaled.
            const Vector3 scale = m_drawn[i].object->transform().lossyScale();
            const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
            if (sx <= 0 || sy <= 0) continue;
            const int wrap = text->wrap ? std::max(1, static_cast<int>(std::floor(box.w / sx))) : 0;
            const TextTexture t = m_renderer.texts().Get(
                text->text(), static_cast<int>(std::lround(text->fontSize)), wrap, text->align);
            const float w = static_cast<float>(t.width) * sx, h = static_cast<float>(t.height) * sy;
            float x = box.x + (box.w - w) / 2;
            if (text->align == TextAlign::Left) x = box.x;
            if (text->align == TextAlign::Right) x = box.x + box.w - w;
            VisibleText v{i,
                          m_drawn[i].object->name(),
                          text->text(),
                          box,
                          {x, box.y + (box.h - h) / 2, w, h}};
            if (!HiddenAbove(i, v.ink)) m_texts.push_back(v);
        }
    }

    // Whether an opaque image drawn after element `order`, and not part of it, covers all of
    // `rect` (not the banner: what lies under it is cut off, not put away).
    bool HiddenAbove(std::size_t order, const CanvasRect& rect) const {
        const GameObject* self = m_drawn[order].object;
        for (std::size_t i = order + 1; i < m_drawn.size(); ++i) {
            const GameObject* o = m_drawn[i].object;
            if (o != m_banner && IsOpaqueImage(*o) && !PartOf(*o, *self) &&
                Holds(m_drawn[i].rect, rect))
                return true;
        }
        return false;
    }
    static bool PartOf(const GameObject& o, const GameObject& whole) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (p == &whole) return true;
        return false;
    }
    // An opaque image drawn between two texts that covers their meeting.
    bool CoveredBetween(std::size_t from, std::size_t to, const CanvasRect& where) const {
        for (std::size_t i = from + 1; i < to; ++i)
            if (IsOpaqueImage(*m_drawn[i].object) && Holds(m_drawn[i].rect, where)) return true;
        return false;
    }

    std::unique_ptr<tour::Visit> m_visit;
    const GameObject* m_banner = nullptr;  // hides nothing: what lies under it is cut off
    OffscreenTarget m_target;              // the canvas at scale 1: text sizes in canvas units
    Renderer m_renderer{m_target.renderer()};
    std::vector<Drawn> m_drawn;
    std::vector<VisibleText> m_texts;
};

TEST_P(ScreenLayout, EveryControlIsTheFirstThingItsCentreReaches) {
    UISystem& ui = m_visit->scene().System<UISystem>();
    for (std::size_t i = 0; i < m_drawn.size(); ++i) {
        const Drawn& d = m_drawn[i];
        Button* button = d.object->GetComponent<Button>();
        if (!button || !button->enabled()) continue;
        // The touch areas under every screen take what the screens leave.
        if (d.rect.w >= Canvas::kReferenceSize.x && d.rect.h >= Canvas::kReferenceSize.y) continue;
        // The press of a finger at its centre, as the scenario runner's `press` lands.
        const GameObject* catcher = ui.CatcherAt(d.rect.Centre());
        if (HiddenAbove(i, d.rect)) {
            // Under a modal panel: out of sight, and out of reach.
            EXPECT_NE(catcher, d.object)
                << d.object->name() << " is hidden under a panel but pressable";
            continue;
        }
        EXPECT_EQ(catcher, d.object)
            << d.object->name() << " at " << Describe(d.rect) << " is covered by "
            << (catcher ? catcher->name() : std::string("nothing"));
    }
}

TEST_P(ScreenLayout, ControlsAndTextsKeepInsideTheSafeMargin) {
    constexpr float kMargin = 32;
    const CanvasRect safe{
        -Canvas::kReferenceSize.x / 2 + kMargin, -Canvas::kReferenceSize.y / 2 + kMargin,
        Canvas::kReferenceSize.x - 2 * kMargin, Canvas::kReferenceSize.y - 2 * kMargin};
    for (const VisibleText& t : m_texts)
        EXPECT_TRUE(Holds(safe, t.ink)) << t.name << " \"" << t.text << "\" " << Describe(t.ink);
    for (std::size_t i = 0; i < m_drawn.size(); ++i) {
        const Drawn& d = m_drawn[i];
        const Button* button = d.object->GetComponent<Button>();
        if (!button || !button->enabled() || HiddenAbove(i, d.rect)) continue;
        if (d.rect.w >= Canvas::kReferenceSize.x && d.rect.h >= Canvas::kReferenceSize.y) continue;
        EXPECT_TRUE(Holds(safe, d.rect)) << d.object->name() << " " << Describe(d.rect);
    }
}

TEST_P(ScreenLayout, EveryTextFitsItsBox) {
    for (const VisibleText& t : m_texts)
        EXPECT_TRUE(t.ink.w <= t.box.w + 0.5f && t.ink.h <= t.box.h + 0.5f)
            << t.name << " \"" << t.text << "\" needs " << t.ink.w << " x " << t.ink.h
            << " in a box of " << t.box.w << " x " << t.box.h;
}

TEST_P(ScreenLayout, NoTwoTextsOverlapAndNoneIsCutByWhatIsDrawnOverIt) {
    for (std::size_t a = 0; a < m_texts.size(); ++a)
        for (std::size_t b = a + 1; b < m_texts.size(); ++b) {
            CanvasRect meet;
            if (!Intersect(m_texts[a].ink, m_texts[b].ink, meet)) continue;
            EXPECT_TRUE(CoveredBetween(m_texts[a].order, m_texts[b].order, meet))
                << m_texts[a].name << " \"" << m_texts[a].text << "\" " << Describe(m_texts[a].ink)
                << " overlaps " << m_texts[b].name << " \"" << m_texts[b].text << "\" "
                << Describe(m_texts[b].ink);
        }
    for (const VisibleText& t : m_texts)
        for (std::size_t i = t.order + 1; i < m_drawn.size(); ++i) {
            CanvasRect meet;
            if (!IsOpaqueImage(*m_drawn[i].object) || !Intersect(m_drawn[i].rect, t.ink, meet))
                continue;
            // A text on its own panel is drawn after it; this image is drawn over the text.
            ADD_FAILURE() << t.name << " \"" << t.text << "\" " << Describe(t.ink)
                          << " is partly under " << m_drawn[i].object->name() << " "
                          << Describe(m_drawn[i].rect);
        }
}

class KoreanScreen : public ScreenLayout {};

TEST_P(KoreanScreen, ShowsNoEnglish) {
    for (const VisibleText& t : m_texts)
        EXPECT_EQ(EnglishIn(t.text), "") << t.name << " shows \"" << t.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayout,
                         ::testing::ValuesIn(EveryScreenInBothLanguages()), CaseName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, KoreanScreen, ::testing::ValuesIn(EveryKoreanFrame()),
                         CaseName);

}  // namespace
