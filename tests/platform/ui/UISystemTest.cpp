/*
 * Checks which element a press reaches when several overlap, and what the UI system does with the
 * input of a frame. The fixture builds canvases, buttons and images in one scene, mostly stacked
 * at the origin, so that stacking order alone decides. Some tests ask HitTest() directly; others
 * queue input, run OnInput() and read the log of pressed names. Queued input is shared static
 * state, so each simulated frame has to be closed with EndFrame().
 */
#include "platform/ui/UISystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

using namespace engine;

namespace {

// Every button built here logs its name when pressed, so a test sees who got the press.
class UISystemFixture : public ::testing::Test {
  public:
    // Clears input that a failed assertion may have left queued, since the next test would
    // otherwise receive it.
    void TearDown() override { Input::EndFrame(); }

    GameObject& Canvas(const char* name, int order = 0) {
        return ui::CanvasRoot(scene, name, order);
    }
    GameObject& Btn(GameObject& parent, const char* name, Vector2 pos = {0, 0}) {
        GameObject& b = ui::MakeButton(parent, name, "", pos, {200, 100});
        // The lambda keeps the pointer and not the text, so name must outlive the button; the
        // tests pass string literals. This listener is added first, so the name is logged before
        // later listeners run.
        b.GetComponent<Button>()->AddListener(name, [this, name] { pressed.push_back(name); });
        return b;
    }
    // The image has the same size and place as a default button and so covers it completely; the
    // flag decides whether it stops a press.
    GameObject& Img(GameObject& parent, const char* name, bool raycastTarget) {
        GameObject& o = ui::Picture(parent, name, {SpriteShape::Square}, {0, 0}, {200, 100});
        o.GetComponent<Image>()->raycastTarget = raycastTarget;
        return o;
    }
    // An empty name stands for no button, whether the point hit nothing or an image blocked it.
    std::string HitName(Vector2 p = {0, 0}) {
        Button* b = ui().HitTest(p);
        return b ? b->gameObject().name() : "";
    }
    // One whole input frame. Without EndFrame() the press would still be queued and count again at
    // the next tap.
    void Tap(Vector2 p = {0, 0}) {
        Input::PushPointer({PointerPhase::Down, p});
        ui().OnInput();
        Input::EndFrame();
    }
    // Shares its name with the ui namespace, but lookup before :: ignores functions, so ui::Panel
    // and the like still work inside the fixture.
    UISystem& ui() { return scene.System<UISystem>(); }

    Scene scene{"s"};
    std::vector<std::string> pressed;
};

struct StackCase {
    const char* name;
    // Called from outside the class, which is why the fixture's helpers are public.
    std::function<void(UISystemFixture&)> build;
    const char* expectedHit;  // "" for nothing
};

class UIStack : public UISystemFixture, public ::testing::WithParamInterface<StackCase> {};

}  // namespace

TEST_P(UIStack, PressReachesTheTopmostElement) {
    GetParam().build(*this);
    EXPECT_EQ(HitName(), GetParam().expectedHit);
}

// Each case builds one overlap at the origin and names the button that should be hit. The first
// group covers order within and between canvases, the second covers what catches or lets through a
// press. The case names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Order, UIStack,
    ::testing::Values(StackCase{"LaterSiblingIsOnTop",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    f.Btn(c, "A");
                                    f.Btn(c, "B");
                                },
                                "B"},
                      StackCase{"ChildIsAboveItsParent",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    // The inner call returns A, which then serves as the parent of
                                    // B.
                                    f.Btn(f.Btn(c, "A"), "B");
                                },
                                "B"},
                      StackCase{"ChildOfEarlierSiblingIsBelowLaterSibling",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    auto& first = f.Btn(c, "A");
                                    f.Btn(c, "B");
                                    // A1 is made last but sits under A, so hierarchy order is A,
                                    // A1, B. B stays on top, which shows that creation time does
                                    // not count.
                                    f.Btn(first, "A1");
                                },
                                "B"},
                      StackCase{"HigherSortingOrderCanvasWinsThoughMadeFirst",
                                [](UISystemFixture& f) {
                                    // The canvas with order 5 is made first, so going by hierarchy
                                    // would wrongly give A.
                                    f.Btn(f.Canvas("top", 5), "B");
                                    f.Btn(f.Canvas("bottom", 0), "A");
                                },
                                "B"},
                      StackCase{"EqualSortingOrderGoesByHierarchy",
                                [](UISystemFixture& f) {
                                    // Both canvases have the default order 0, so the later one in
                                    // the hierarchy is on top.
                                    f.Btn(f.Canvas("first"), "A");
                                    f.Btn(f.Canvas("second"), "B");
                                },
                                "B"},
                      StackCase{"RaycastImageOnTopBlocks",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    f.Btn(c, "A");
                                    // The image takes the hit and is no button, so the result is
                                    // empty and A is not reached through it.
                                    f.Img(c, "lock", true);
                                },
                                ""},
                      StackCase{"PlainImageOnTopLetsThrough",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    f.Btn(c, "A");
                                    f.Img(c, "icon", false);
                                },
                                "A"},
                      StackCase{"NonInteractableButtonOnTopStillCatches",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    f.Btn(c, "A");
                                    // The flag blocks pressing but not hitting, so B still shields
                                    // A.
                                    f.Btn(c, "B").GetComponent<Button>()->interactable = false;
                                },
                                "B"},
                      StackCase{"SwitchedOffButtonOnTopIsNotThere",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    f.Btn(c, "A");
                                    f.Btn(c, "B").SetActive(false);
                                },
                                "A"},
                      StackCase{"DisabledButtonComponentCatchesNothing",
                                [](UISystemFixture& f) {
                                    auto& c = f.Canvas("c");
                                    f.Btn(c, "A");
                                    // Unlike a cleared interactable flag, a disabled component
                                    // drops out of the hit test and the press goes on to A.
                                    f.Btn(c, "B").GetComponent<Button>()->SetEnabled(false);
                                },
                                "A"},
                      StackCase{"SwitchedOffCanvasCatchesNothing",
                                [](UISystemFixture& f) {
                                    f.Btn(f.Canvas("bottom"), "A");
                                    auto& top = f.Canvas("top", 1);
                                    f.Btn(top, "B");
                                    // Switching off the root is enough: B itself stays on, and its
                                    // canvas has the higher order.
                                    top.SetActive(false);
                                },
                                "A"},
                      StackCase{"NestedCanvasDrawsByItsOwnOrder",
                                [](UISystemFixture& f) {
                                    // In hierarchy order A would be on top; the inner canvas sorts
                                    // lower.
                                    auto& outer = f.Canvas("outer", 2);
                                    f.Btn(outer, "B");
                                    // Made by hand because CanvasRoot is given a scene and no
                                    // parent, and this canvas has to sit inside another.
                                    GameObject& inner = f.scene.CreateObject("inner", &outer);
                                    inner.AddComponent<engine::Canvas>().sortingOrder = 0;
                                    f.Btn(inner, "A");
                                },
                                "B"}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(UISystemFixture, PressMissesOutsideEveryRect) {
    GameObject& c = Canvas("c");
    Btn(c, "A", {0, 0});
    // The button is 200 x 100 around the origin, so it ends at x = 100 and y = 50; both misses are
    // one unit outside.
    EXPECT_EQ(HitName({101, 0}), "");
    EXPECT_EQ(HitName({0, 51}), "");
    EXPECT_EQ(HitName({100, 50}), "A");  // edges belong to the rect
}

TEST_F(UISystemFixture, NonInteractableButtonSwallowsThePress) {
    GameObject& c = Canvas("c");
    Btn(c, "A");
    Btn(c, "B").GetComponent<Button>()->interactable = false;
    // The hit goes to B, which cannot be pressed, and it must not fall through to A, so the log
    // stays empty.
    Tap();
    EXPECT_TRUE(pressed.empty());
}

TEST_F(UISystemFixture, OnlyDownEventsPress) {
    Btn(Canvas("c"), "A");
    // A release on the button, in a frame of its own. The tap further down proves that the button
    // does react to a press at the same point.
    Input::PushPointer({PointerPhase::Up, {0, 0}});
    ui().OnInput();
    Input::EndFrame();
    EXPECT_TRUE(pressed.empty());
    Tap();
    EXPECT_EQ(pressed, std::vector<std::string>{"A"});
}

TEST_F(UISystemFixture, PanelOpenedByOnePressReceivesTheNextPressOfTheFrame) {
    GameObject& c = Canvas("c");
    GameObject& opener = Btn(c, "open");
    GameObject& panel = ui::Panel(c, "panel", {0, 0}, {720, 1280}, Color::Black());
    Btn(panel, "inside");
    // Starts hidden, so the first press goes through to the opener although the panel is later in
    // the hierarchy and covers the canvas.
    panel.SetActive(false);
    opener.GetComponent<Button>()->AddListener("show", [&] { panel.SetActive(true); });

    // Two presses at the same point in one frame. The target has to be looked up anew for each:
    // the first opens the panel, the second finds the button inside it. Looking both up beforehand
    // would log \"open\" twice.
    Input::PushPointer({PointerPhase::Down, {0, 0}});
    Input::PushPointer({PointerPhase::Down, {0, 0}});
    ui().OnInput();
    Input::EndFrame();
    EXPECT_EQ(pressed, (std::vector<std::string>{"open", "inside"}));
}

TEST_F(UISystemFixture, CanvasesAreListedBottomFirst) {
    // Orders 3, -1 and 3 sort to b, a, c: the lowest first, with the tie between a and c kept in
    // hierarchy order.
    GameObject& a = Canvas("a", 3);
    GameObject& b = Canvas("b", -1);
    GameObject& c = Canvas("c", 3);
    // Needs the qualifier because the fixture's own Canvas() method hides the component class
    // here.
    std::vector<engine::Canvas*> order;
    UISystem::CollectCanvases(scene, order);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(&order[0]->gameObject(), &b);
    EXPECT_EQ(&order[1]->gameObject(), &a);
    EXPECT_EQ(&order[2]->gameObject(), &c);
}

TEST_F(UISystemFixture, HotkeyPressesItsShownButtonOnce) {
    GameObject& canvas = Canvas("c");
    GameObject& jump = Btn(canvas, "jump");
    jump.GetComponent<Button>()->hotkey = Key::Space;
    // Has no hotkey assigned, so it must stay out of the log when Space is pressed.
    Btn(canvas, "other", {0, 300});
    Input::PushKey(Key::Space);
    ui().OnInput();
    Input::EndFrame();
    EXPECT_EQ(pressed, (std::vector<std::string>{"jump"}));
    // The hotkey stays assigned, but a hidden button must not answer it, so the second Space
    // leaves the log at one entry.
    jump.SetActive(false);
    Input::PushKey(Key::Space);
    ui().OnInput();
    Input::EndFrame();
    EXPECT_EQ(pressed.size(), 1u);
}
