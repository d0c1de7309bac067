#include "scenes/Clips.h"

#include <algorithm>
#include <utility>

#include "platform/render/CloseGhost.h"

using namespace engine;

namespace clips {

Animation& Animate(GameObject& object, Clip clip, bool playOnEnable) {
    auto& animation = object.AddComponent<Animation>();
    animation.clip = std::move(clip);
    animation.playOnEnable = playOnEnable;
    return animation;
}

std::shared_ptr<AnimationClip> PanelOpen(float lengthSec) {
    // 28 units below its place at most: less than half of the smallest control's height.
    auto c = std::make_shared<AnimationClip>(std::max(lengthSec, kOpenSec));
    c->Move("", AnimationCurve::Constant(0),
            AnimationCurve::Eased(Easing::EaseOut, 0, -28, kOpenSec, 0));
    c->Scale("", AnimationCurve::Eased(Easing::BackOut, 0, 0.96f, kOpenSec, 1));
    c->Fade("", AnimationCurve::Eased(Easing::EaseOut, 0, 0.4f, kOpenSec * 0.6f, 1));
    return c;
}

void OpenEased(Scene& scene, std::initializer_list<const char*> names) {
    // On the wall clock: the item panel opens as it stops the game clock.
    auto opening = PanelOpen();
    opening->Unscaled();
    const Clip open = opening;
    for (const char* name : names) {
        GameObject* panel = scene.FindIncludingInactive(name);
        if (!panel) continue;
        if (!panel->GetComponent<Animation>()) Animate(*panel, open);
        // And it eases out as it closes, in picture only: the panel goes off at once.
        if (!panel->GetComponent<CloseGhost>()) panel->AddComponent<CloseGhost>();
    }
}

Clip Pop() {
    static const Clip clip = [] {
        auto c = std::make_shared<AnimationClip>(0.2f);
        c->Scale("", AnimationCurve(
                         {{0, 1, Easing::EaseOut}, {0.06f, 1.25f, Easing::BackOut}, {0.2f, 1}}));
        return c;
    }();
    return clip;
}

}  // namespace clips
