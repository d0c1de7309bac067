#include "pieces/mainBoxFollow.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasMapping.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// The camera the world is drawn through: the scene's first active one, as the renderer picks.
const engine::Camera* MainCamera(const engine::Scene& scene) {
    for (const auto& o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        if (const auto* cam = o->GetComponent<engine::Camera>(); cam && cam->enabled()) return cam;
    }
    return nullptr;
}

// A canvas point as a point of the rectangle's own space (relative to its pivot, before its
// scale); none when the object is no canvas rectangle or is scaled to nothing.
std::optional<engine::Vector2> ToRectLocal(const engine::GameObject& rect, engine::Vector2 canvas) {
    if (const auto* rt = rect.GetComponent<engine::RectTransform>()) {
        const engine::CanvasRect r = rt->Rect();
        const engine::Vector3 scale = rect.transform().lossyScale();
        if (scale.x == 0 || scale.y == 0) return std::nullopt;
        const engine::Vector2 pivot{r.x + r.w * rt->pivot.x, r.y + r.h * rt->pivot.y};
        return engine::Vector2{(canvas.x - pivot.x) / scale.x, (canvas.y - pivot.y) / scale.y};
    }
    if (rect.GetComponent<engine::Canvas>()) return canvas;  // the root: origin at its centre
    return std::nullopt;
}

}  // namespace

void mainBoxFollow::LateUpdate() {
    if (!target) return;
    const engine::Vector2 screenSize = engine::Canvas::kReferenceSize;
    engine::Vector2 local{};
    if (!m_camera || !m_camera->isActiveAndEnabled()) m_camera = MainCamera(scene());
    const engine::Camera* cam = m_camera;
    if (cam && rectParent) {
        const engine::Vector3 world = target->transform().position();
        const engine::Vector2 s = cam->WorldToScreen(world, screenSize);
        engine::Vector3 p{s.x, s.y, world.z - cam->transform().position().z};
        if (p.z < 0) p = p * -1.0f;
        const engine::Vector2 canvas =
            engine::CanvasMapping::ForOutput(screenSize).ToCanvas(p.xy());
        if (auto point = ToRectLocal(*rectParent, canvas)) local = *point;
    }
    transform().SetLocalPosition({local.x, local.y, 0});
}
