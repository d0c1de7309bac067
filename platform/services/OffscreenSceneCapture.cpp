/*
 * Draws the active scene once into a temporary in-memory target and hands that target's renderer
 * to SdlRendererCapture, which reads the pixels back.
 */
#include "platform/services/OffscreenSceneCapture.h"

#include <utility>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/services/SdlRendererCapture.h"

namespace services {

OffscreenSceneCapture::OffscreenSceneCapture(std::function<engine::Scene*()> activeScene, int width,
                                             int height)
    : m_activeScene(std::move(activeScene)), m_width(width), m_height(height) {}

bool OffscreenSceneCapture::Capture(ScreenImage& out, std::string& error) {
    // Cleared before the first check, so that a failure leaves no earlier picture behind.
    out = {};
    engine::Scene* scene = m_activeScene ? m_activeScene() : nullptr;
    if (!scene) {
        error = "no scene is loaded";
        return false;
    }
    engine::OffscreenTarget target(m_width, m_height);
    if (!target.ok()) {
        error = target.error();
        return false;
    }
    {
        engine::Renderer renderer(target.renderer());  // goes before the target's textures
        renderer.Draw(*scene);
    }
    // The pixels are copied into `out` here, while `target` still exists; it is destroyed on
    // return.
    return SdlRendererCapture(target.renderer()).Capture(out, error);
}

}  // namespace services
