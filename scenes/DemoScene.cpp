/*
 * Adds a press counter to the render demo by wiring two objects it finds by name. The counter sits
 * on the control and holds a reference to the title's text. A press goes through the button's
 * binding to the counter, which raises its number and rewrites the title, while the watch field
 * reads the same number on demand.
 */
#include "scenes/DemoScene.h"

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Watch.h"
#include "platform/render/RenderDemo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kField = "demoPresses";

// Counts the presses of the demo's control; the field lives as long as the scene.
class DemoPressCounter : public engine::Component {
  public:
    explicit DemoPressCounter(engine::Text& title) : m_title(title) {}
    // The field's reader captures `this`, so it must go before the counter's memory does.
    ~DemoPressCounter() override { engine::Watch::Remove(kField); }

    void Awake() override {
        engine::Watch::Add(kField, [this] { return std::to_string(m_presses); });
    }
    void Pressed() {
        ++m_presses;
        m_title.SetText("Press " + std::to_string(m_presses));
    }

  private:
    engine::Text& m_title;
    int m_presses = 0;
};

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
    engine::Scene::BuildScope scope(scene);
    engine::BuildRenderDemo(scene);
    engine::GameObject* button = scene.FindIncludingInactive("ButtonEndless");
    engine::GameObject* title = scene.FindIncludingInactive("title");
    if (button == nullptr || title == nullptr) return;  // the showcase changed: nothing to wire
    auto& counter = button->AddComponent<DemoPressCounter>(*title->GetComponent<engine::Text>());
    button->GetComponent<engine::Button>()->Bind("Pressed()", counter, &DemoPressCounter::Pressed);
}
