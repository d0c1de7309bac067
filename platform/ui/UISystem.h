#pragma once
// Routes this frame's pointer presses to the topmost button under them.
//
// Hit order is draw order reversed. Canvases draw by sortingOrder (ties in hierarchy order);
// inside a canvas a parent draws before its children and an earlier sibling before a later one.
// A press stops at the first element from the top whose rectangle holds the point and that
// catches presses: a Button, or an Image marked raycastTarget. A non-interactable Button still
// catches the press and does nothing with it (a greyed control is not a hole to what lies
// below, as in common engines). Inactive objects and disabled components catch nothing.

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace engine {

class Button;
class Canvas;

class UISystem : public SceneSystem {
  public:
    explicit UISystem(Scene& scene) : m_scene(scene) {}

    /// Input phase: presses the button under each pointer Down event of this frame, in arrival
    /// order; the hierarchy is read anew for each event, so a press that opens a panel is seen
    /// by the next event.
    void OnInput() override;

    /// The button a press at this canvas point would reach (possibly a non-interactable one), or
    /// nullptr when nothing catches it or an image on top blocks it. Presses nothing.
    Button* HitTest(Vector2 canvasPos);
    /// The element a press at this canvas point stops at: the object of that button, or of the
    /// image that blocks it; nullptr when nothing catches it. Presses nothing.
    GameObject* CatcherAt(Vector2 canvasPos);

    /// The active, enabled canvases of the scene in draw order, bottom first (`out` is cleared).
    /// A canvas nested in another is a root of its own.
    static void CollectCanvases(const Scene& scene, std::vector<Canvas*>& out);
    /// The active objects one canvas draws, bottom first: the canvas object, then its subtree
    /// depth first, leaving out nested canvases and what they hold (`out` is cleared).
    static void CollectElements(const Canvas& canvas, std::vector<GameObject*>& out);

  private:
    Scene& m_scene;
    std::vector<Canvas*> m_canvases;  // scratch, kept to spare allocations per press
    std::vector<GameObject*> m_elements;
};

}  // namespace engine
