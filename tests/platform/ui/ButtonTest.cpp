/*
 * Checks buttons at two levels. The plain tests call Press() directly to cover the listeners and
 * the states that block them, while the fixture loads a scene into an engine and sends pointer
 * events through whole frames. In both, the bound component records the argument of each call, so
 * a test can tell both how often and with what value it was reached.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiBuilder.h"

using namespace engine;

namespace {

// Stands in for a game component whose public operation a scene binds to a control.
class Target : public Component {
  public:
    void SetState(int s) { calls.push_back(s); }
    std::vector<int> calls;
};

class ButtonPress : public ::testing::Test {
  protected:
    void SetUp() override {
        // Time is static and outlives the engine, so it is reset to keep one test's frames out of
        // the next.
        Time::Reset();
        // The builder runs when the scene is loaded, so target and button are null until
        // LoadScene() below has returned.
        engine.RegisterScene("s", [this](Scene& s) {
            target = &s.CreateObject("gm").AddComponent<Target>();
            GameObject& canvas = ui::CanvasRoot(s, "Canvas");
            button = &ui::MakeButton(canvas, "ButtonEndless", "ENDLESS", {0, 100}, {300, 100});
            // The text is just a label for the listener; the value passed to SetState is the last
            // argument.
            button->GetComponent<Button>()->Bind("SetState(1)", *target, &Target::SetState, 1);
        });
        engine.LoadScene("s");
    }
    // Input is queued first because the step is what consumes it; one call is one frame of 1/60
    // second.
    void TapFrame(Vector2 p, PointerPhase phase = PointerPhase::Down) {
        Input::PushPointer({phase, p});
        engine.Step(1 / 60.0f);
    }
    Engine engine;
    Target* target = nullptr;
    GameObject* button = nullptr;
};

}  // namespace

TEST(Button, PressCallsEveryBoundOperationOnceInBindingOrder) {
    Scene scene("s");
    GameObject& o = scene.CreateObject("b");
    auto& target = o.AddComponent<Target>();
    auto& button = o.AddComponent<Button>();
    std::vector<std::string> order;
    button.AddListener("first", [&] { order.push_back("first"); });
    button.Bind("SetState(3)", target, &Target::SetState, 3);
    button.AddListener("last", [&] { order.push_back("last"); });

    EXPECT_TRUE(button.Press());
    // The bound call logs to the target and not to order, so its place between the two lambdas is
    // shown by the label list below.
    EXPECT_EQ(target.calls, std::vector<int>{3});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(button.listenerLabels(), (std::vector<std::string>{"first", "SetState(3)", "last"}));
}

TEST(Button, IgnoresPressWhenOffDisabledOrNotInteractable) {
    struct Case {
        const char* name;
        // Puts one obstacle in the way of an otherwise working button, so a failure points to that
        // single condition.
        std::function<void(GameObject& parent, GameObject& self, Button&)> spoil;
    };
    const Case cases[] = {
        {"object off", [](GameObject&, GameObject& self, Button&) { self.SetActive(false); }},
        {"parent off", [](GameObject& parent, GameObject&, Button&) { parent.SetActive(false); }},
        {"component disabled", [](GameObject&, GameObject&, Button& b) { b.SetEnabled(false); }},
        {"not interactable", [](GameObject&, GameObject&, Button& b) { b.interactable = false; }},
    };
    for (const Case& c : cases) {
        // A new scene per case keeps one obstacle from hiding the effect of the next.
        Scene scene("s");
        GameObject& parent = scene.CreateObject("panel");
        GameObject& self = scene.CreateObject("b", &parent);
        auto& button = self.AddComponent<Button>();
        int calls = 0;
        button.AddListener("count", [&] { ++calls; });
        c.spoil(parent, self, button);
        EXPECT_FALSE(button.Press()) << c.name;
        EXPECT_EQ(calls, 0) << c.name;
    }
}

TEST_F(ButtonPress, TouchOnTheButtonCallsItsOperationOnce) {
    // The button is 300 x 100 around (0, 100), so it spans x -150 to 150 and y 50 to 150, and (10,
    // 110) is inside.
    TapFrame({10, 110});
    EXPECT_EQ(target->calls, std::vector<int>{1});
    // Releasing, and frames with no touch, press nothing more.
    TapFrame({10, 110}, PointerPhase::Up);
    engine.Step(1 / 60.0f);
    EXPECT_EQ(target->calls, std::vector<int>{1});
}

TEST_F(ButtonPress, TouchBesideTheButtonMisses) {
    // The mirror image of the button's centre, which would hit if the y axis were flipped.
    TapFrame({0, -100});
    // One unit past the right edge at x = 150.
    TapFrame({151, 100});
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(ButtonPress, SwitchedOffOrNotInteractableButtonIgnoresTouch) {
    button->SetActive(false);
    TapFrame({0, 100});
    // Switched back on before interactable is cleared, so the second tap is blocked by that flag
    // alone.
    button->SetActive(true);
    button->GetComponent<Button>()->interactable = false;
    TapFrame({0, 100});
    EXPECT_TRUE(target->calls.empty());
    button->GetComponent<Button>()->interactable = true;
    // The same tap now works, and the single call shows that the two ignored taps were not saved
    // up.
    TapFrame({0, 100});
    EXPECT_EQ(target->calls, std::vector<int>{1});
}
