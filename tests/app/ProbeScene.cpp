/*
 * Builds a small scene of controls in differing states and exposes its press counts to tests.
 * Button listeners write into one shared Counts, which tests read directly and the "presses" Watch
 * field reads as text. Register has to run before the scene is loaded, and Unregister afterwards
 * takes the Watch fields away again.
 */
#include "tests/app/ProbeScene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Watch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace probe {

Counts& counts() {
    // Created on first use and never replaced, so listeners, Watch fields and tests share one
    // object.
    static Counts c;
    return c;
}

namespace {

void Build(engine::Scene& scene) {
    using namespace engine;
    // Clears the previous build's presses, so a reload starts from zero.
    counts() = {};
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    // Under every other control, as in the game.
    ui::MakeButton(canvas, "touchButton", "", {0, 0}, {720, 1280}, ui::ButtonStyle::Invisible())
        .GetComponent<Button>()
        ->AddListener("touch", [] { ++counts().touch; });
    ui::MakeButton(canvas, "ButtonA", "A", {0, 300}, {300, 120})
        .GetComponent<Button>()
        ->AddListener("count A", [] { ++counts().buttonA; });

    GameObject& hidden = ui::Panel(canvas, "hidden", {0, 0}, {720, 400}, Color::Clear());
    ui::MakeButton(hidden, "ButtonHidden", "H", {0, 0}, {200, 100});
    // Only the panel is switched off: ButtonHidden is inactive through its parent, whereas
    // ButtonSelfOff below is inactive by itself.
    hidden.SetActive(false);

    GameObject& selfOff = ui::MakeButton(canvas, "ButtonSelfOff", "", {0, -100}, {200, 100});
    selfOff.SetActive(false);
    ui::MakeButton(canvas, "ButtonGrey", "G", {0, -200}, {200, 100})
        .GetComponent<Button>()
        ->interactable = false;
    ui::MakeButton(canvas, "ButtonOff", "", {0, -300}, {200, 100})
        .GetComponent<Button>()
        ->SetEnabled(false);

    // The inactive twin comes first: a press must still reach the active one.
    GameObject& twinOff = ui::MakeButton(canvas, "Twin", "", {-200, -400}, {100, 100});
    twinOff.GetComponent<Button>()->AddListener("off", [] { ++counts().twinInactive; });
    twinOff.SetActive(false);
    ui::MakeButton(canvas, "Twin", "", {200, -400}, {100, 100})
        .GetComponent<Button>()
        ->AddListener("on", [] { ++counts().twinActive; });

    // The quote marks, line break and tab force escaping when this text is written as JSON.
    ui::Label(canvas, "Quote", "say \"hi\"\n\tnext", {0, 500}, {600, 100}, 40);
    ui::Label(canvas, "Title", "무한 모드", {0, 600}, {600, 100}, 40);
    ui::Label(canvas, "Muted", "unseen", {0, 400}, {600, 100}, 40)
        .GetComponent<Text>()
        ->SetEnabled(false);
}

}  // namespace

void Register(engine::Engine& target) {
    target.RegisterScene(std::string(kScene), Build);
    // The function runs when the field is read, so it gives the current count, not the one at
    // registration.
    engine::Watch::Add("presses", [] { return std::to_string(counts().buttonA); });
    engine::Watch::Add("label", [] { return engine::Watch::Quote("a \"b\""); });
    engine::Watch::Add("broken", [] { return std::string("not json"); });
}

void Unregister() {
    // These names must match those added in Register, or a field would stay behind for later
    // tests.
    for (const char* name : {"presses", "label", "broken"}) engine::Watch::Remove(name);
}

}  // namespace probe
