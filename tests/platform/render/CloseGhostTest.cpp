// A closing panel is gone from the game at once; only its picture eases out, and only briefly.
#include "platform/render/CloseGhost.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Time.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiBuilder.h"
#include "tests/platform/render/PixelProbe.h"

using namespace engine;
using probe::Rgb;

namespace {

constexpr float kFrameSec = 1.0f / 60.0f;

// On a 720 × 1280 output one canvas unit is one pixel. A pressable green square under a red
// panel (300 × 300 about the centre: pixels 210–510 across, 490–790 down), and a blue badge
// built after the panel, so it draws over it.
class CloseGhostFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(target.ok()) << target.error();
        Time::Reset();
        renderer = std::make_unique<Renderer>(target.renderer());
        GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
        GameObject& under = ui::Panel(canvas, "under", {0, 0}, {500, 500}, Color::Bytes(0, 200, 0));
        underButton = &under.AddComponent<Button>();
        panel = &ui::Panel(canvas, "panel", {0, 0}, {300, 300}, Color::Bytes(220, 0, 0));
        panel->AddComponent<CloseGhost>();
        ui::Panel(canvas, "badge", {0, 100}, {40, 40}, Color::Bytes(0, 0, 255));
    }
    void TearDown() override { Time::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Time::BeginFrame(kFrameSec);
    }
    Rgb Drawn(int x, int y) {
        renderer->Draw(scene);
        return At(x, y);
    }
    Rgb At(int x, int y) const { return probe::PixelAt(target.surface(), x, y); }
    int Ghosts() const { return renderer->lastStats().ghosts; }

    OffscreenTarget target;
    std::unique_ptr<Renderer> renderer;
    Scene scene{"s"};
    Button* underButton = nullptr;
    GameObject* panel = nullptr;
};

constexpr Rgb kUnder{0, 200, 0}, kPanel{220, 0, 0}, kBadge{0, 0, 255};
constexpr int kCx = 360, kCy = 640;

// The close must play whether or not the game clock runs (the item panel stops it), and the
// picture of a see-through panel must look like the panel did.
struct CloseCase {
    const char* name;
    float timeScale;
    float panelAlpha;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseGhostCases : public CloseGhostFixture,
                        public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseGhostCases, PanelIsOffAtOnceWhileItsPictureSlidesDownAndFadesThenNothing) {
    Time::timeScale = GetParam().timeScale;
    panel->GetComponent<Image>()->color.a = GetParam().panelAlpha;
    Frames(1);
    const Rgb open = Drawn(kCx, kCy);
    EXPECT_EQ(0, Ghosts());
    ASSERT_EQ(nullptr, scene.System<UISystem>().HitTest({0, 0})) << "the open panel blocks";

    Frames(1);
    panel->SetActive(false);
    // The game sees it gone at once: a press reaches what was under it.
    EXPECT_EQ(underButton, scene.System<UISystem>().HitTest({0, 0}));
    EXPECT_TRUE(probe::Near(open, Drawn(kCx, kCy))) << Drawn(kCx, kCy) << " vs " << open;
    EXPECT_EQ(1, Ghosts());

    // Halfway: lower (its top edge shows what is under it, a strip below its old bottom edge
    // shows it), half gone, and still under the badge drawn after it.
    Frames(6);
    const Rgb mid = Drawn(kCx, kCy);
    EXPECT_EQ(1, Ghosts());
    EXPECT_FALSE(probe::Near(mid, open, 12)) << mid;
    EXPECT_FALSE(probe::Near(mid, kUnder, 12)) << mid;
    EXPECT_TRUE(probe::Near(kUnder, At(kCx, 495))) << At(kCx, 495);
    EXPECT_FALSE(probe::Near(kUnder, At(kCx, 800), 12)) << At(kCx, 800);
    EXPECT_TRUE(probe::Near(kBadge, At(kCx, 540))) << At(kCx, 540);
    EXPECT_EQ(underButton, scene.System<UISystem>().HitTest({0, 0}));

    // 0.25 s after the close nothing of it is left.
    Frames(9);
    EXPECT_EQ(kUnder, Drawn(kCx, kCy));
    EXPECT_EQ(kUnder, At(kCx, 800));
    EXPECT_EQ(0, Ghosts());
}

INSTANTIATE_TEST_SUITE_P(Clocks, CloseGhostCases,
                         ::testing::Values(CloseCase{"Running", 1.0f, 1.0f},
                                           CloseCase{"Stopped", 0.0f, 1.0f},
                                           CloseCase{"SeeThrough", 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseGhostFixture, PanelReopenedMidGhostShowsOnlyThePanel) {
    Frames(1);
    Drawn(kCx, kCy);
    Frames(1);
    panel->SetActive(false);
    Frames(6);
    Drawn(kCx, kCy);
    ASSERT_EQ(1, Ghosts());

    panel->SetActive(true);
    EXPECT_EQ(kPanel, Drawn(kCx, kCy));
    EXPECT_EQ(0, Ghosts());
    EXPECT_EQ(kPanel, At(kCx, 495)) << "the panel at its place, not a lowered picture";
    EXPECT_EQ(kUnder, At(kCx, 800)) << "nothing below the panel";

    // Closed again, it eases out afresh from its place.
    Frames(1);
    panel->SetActive(false);
    EXPECT_EQ(kPanel, Drawn(kCx, 495));
    EXPECT_EQ(1, Ghosts());
}

TEST_F(CloseGhostFixture, PanelNeverShownOrWhoseParentStaysOnLeavesNoGhost) {
    // Switched off in the frame it was switched on: it was never on screen.
    Frames(1);
    panel->SetActive(false);
    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_EQ(kUnder, Drawn(kCx, kCy));
    EXPECT_EQ(0, Ghosts());

    // Only its component switched off: the panel is still there, nothing to ease out.
    panel->SetActive(true);
    Frames(1);
    panel->GetComponent<CloseGhost>()->SetEnabled(false);
    EXPECT_EQ(kPanel, Drawn(kCx, kCy));
    EXPECT_EQ(0, Ghosts());
}

}  // namespace
