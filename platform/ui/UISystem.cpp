/*
 * Turns pointer presses and two shortcut keys into Button presses. CollectCanvases and
 * CollectElements list what is drawn from bottom to top, and CatcherAt walks both lists backwards,
 * so the element drawn last is tested first. HitTest narrows that element to an enabled button,
 * and OnInput presses it. The two member vectors are refilled by each query, so their contents
 * hold only until the next one.
 */
#include "platform/ui/UISystem.h"

#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

void CollectCanvasesUnder(GameObject& o, std::vector<Canvas*>& out) {
    // An inactive object hides its whole subtree, nested canvases included. A disabled canvas is
    // only left out itself; the walk still goes into its children.
    if (!o.activeInHierarchy()) return;
    if (auto* canvas = o.GetComponent<Canvas>(); canvas && canvas->enabled()) out.push_back(canvas);
    for (GameObject* child : o.children()) CollectCanvasesUnder(*child, out);
}

void CollectElementsUnder(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* child : o.children())
        if (child->activeInHierarchy() && !child->GetComponent<Canvas>())
            CollectElementsUnder(*child, out);
}

}  // namespace

void UISystem::CollectCanvases(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (const auto& o : scene.objects())
        if (!o->parent()) CollectCanvasesUnder(*o, out);
    // Insertion sort: stable (hierarchy order breaks ties), allocation-free, and there are few.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict > keeps equal orders in place: A1, B0, C1 becomes B0, A1, C1.
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

void UISystem::CollectElements(const Canvas& canvas, std::vector<GameObject*>& out) {
    out.clear();
    if (canvas.gameObject().activeInHierarchy()) CollectElementsUnder(canvas.gameObject(), out);
}

Button* UISystem::HitTest(Vector2 canvasPos) {
    GameObject* catcher = CatcherAt(canvasPos);
    // A blocking image ends the search even without a Button, so the result is null rather than a
    // button further down.
    Button* button = catcher ? catcher->GetComponent<Button>() : nullptr;
    return button && button->enabled() ? button : nullptr;
}

GameObject* UISystem::CatcherAt(Vector2 canvasPos) {
    CollectCanvases(m_scene, m_canvases);
    for (std::size_t ci = m_canvases.size(); ci-- > 0;) {
        CollectElements(*m_canvases[ci], m_elements);
        for (std::size_t ei = m_elements.size(); ei-- > 0;) {
            GameObject& o = *m_elements[ei];
            const auto* rect = o.GetComponent<RectTransform>();
            if (!rect) continue;
            const auto* button = o.GetComponent<Button>();
            const auto* image = o.GetComponent<Image>();
            const bool catchesButton = button && button->enabled();
            const bool blocks = image && image->enabled() && image->raycastTarget;
            if (!catchesButton && !blocks) continue;
            if (rect->Rect().Contains(canvasPos)) return &o;
        }
    }
    return nullptr;
}

void UISystem::OnInput() {
    const auto& events = Input::pointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].phase != PointerPhase::Down) continue;
        if (Button* b = HitTest(events[i].canvasPos)) b->Press();
    }
    // Key shortcuts after the pointer, in canvas order; Press ignores hidden buttons.
    if (!Input::GetKeyDown(Key::Space) && !Input::GetKeyDown(Key::Back)) return;
    // Reached only when Space or Back went down, so a hotkey on another key needs adding to the
    // test above. No hit test is made: each collected button with the matching hotkey gets its
    // Press call, covered or not.
    m_canvases.clear();
    CollectCanvases(m_scene, m_canvases);
    for (Canvas* canvas : m_canvases) {
        m_elements.clear();
        CollectElements(*canvas, m_elements);
        for (GameObject* o : m_elements) {
            Button* b = o->GetComponent<Button>();
            if (b && b->hotkey && Input::GetKeyDown(*b->hotkey)) b->Press();
        }
    }
}

}  // namespace engine
