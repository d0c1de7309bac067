#include "platform/services/SceneOverlay.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiBuilder.h"

namespace services {

// Lives on the overlay's canvas: ticks the owner and tells it when the scene takes the canvas
// away. The owner cuts the link first if it goes before the scene.
class SceneOverlay::Anchor final : public engine::Component {
  public:
    SceneOverlay* owner = nullptr;

    void Update() override {
        if (owner && owner->m_tick) owner->m_tick(engine::Time::unscaledDeltaTime());
    }
    ~Anchor() override {
        if (owner && owner->m_anchor == this) {
            owner->m_anchor = nullptr;
            owner->m_root = nullptr;
            owner->m_scene = nullptr;
        }
    }
};

SceneOverlay::SceneOverlay(std::string name, int sortingOrder,
                           std::function<engine::Scene*()> activeScene, Builder build, Ticker tick)
    : m_name(std::move(name)),
      m_sortingOrder(sortingOrder),
      m_activeScene(std::move(activeScene)),
      m_build(std::move(build)),
      m_tick(std::move(tick)) {}

SceneOverlay::~SceneOverlay() {
    if (m_anchor) m_anchor->owner = nullptr;
}

engine::Scene* SceneOverlay::EngineActiveScene() {
    return engine::SceneManager::ActiveScene();
}

engine::GameObject* SceneOverlay::Existing() const {
    engine::Scene* active = m_activeScene ? m_activeScene() : nullptr;
    return active && active == m_scene ? m_root : nullptr;
}

engine::GameObject* SceneOverlay::Root() {
    engine::Scene* active = m_activeScene ? m_activeScene() : nullptr;
    if (!active) return nullptr;
    if (active == m_scene && m_root) return m_root;
    // A canvas left in another scene stays there, unlinked.
    if (m_anchor) m_anchor->owner = nullptr;
    engine::GameObject* root = nullptr;
    {
        engine::Scene::BuildScope scope(*active);
        root = &engine::ui::CanvasRoot(*active, m_name, m_sortingOrder);
        if (m_build) m_build(*root);
    }
    m_scene = active;
    m_root = root;
    m_anchor = &root->AddComponent<Anchor>();
    m_anchor->owner = this;
    return m_root;
}

engine::GameObject* SceneOverlay::Find(std::string_view name) {
    engine::GameObject* root = Root();
    if (!root) return nullptr;
    // Breadth-first over the canvas's own objects: overlays are small.
    std::vector<engine::GameObject*> queue{root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->name() == name) return queue[i];
        for (engine::GameObject* child : queue[i]->children()) queue.push_back(child);
    }
    return nullptr;
}

}  // namespace services
