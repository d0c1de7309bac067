#pragma once
// The motions the screens share, and the one-liner that puts a clip on an object.

#include <initializer_list>
#include <memory>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace clips {

using Clip = std::shared_ptr<const engine::AnimationClip>;

inline constexpr float kOpenSec = 0.2f;

/// Plays `clip` on `object` each time it is switched on.
engine::Animation& Animate(engine::GameObject& object, Clip clip, bool playOnEnable = true);

/// A panel rising into its place and settling in its first 0.2 s, in a clip of `lengthSec` (at
/// least 0.2) that the caller may add to. It starts close enough to its place that every
/// control can be pressed where it stands from the first frame.
std::shared_ptr<engine::AnimationClip> PanelOpen(float lengthSec = kOpenSec);
/// Gives each named object (when it has no animation yet) the panel's opening, and the picture
/// of it that slides down and fades as it closes (CloseGhost).
void OpenEased(engine::Scene& scene, std::initializer_list<const char*> names);
/// A text or picture that swells and settles back, 0.2 s.
Clip Pop();

}  // namespace clips
