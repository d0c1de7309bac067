#pragma once
// Templates of the pooled lines and their effects, each a function that builds one object tree
// switched off. Layout shared by all of them: a line's height is the height at which the player's
// box stands on it (the box is 1.2 units tall), its landing surface lies just below that, and the
// pieces slide at that height, so the box jumping up from the line below meets them.

#include "platform/engine/Scene.h"

namespace lines {

/// Top of a line's landing surface below the line's height: half the player box's height.
inline constexpr float kSurfaceTop = -0.6f;
/// Width of the landing surfaces: narrower than the box, so the pieces that drop away from a
/// stopped line never land on the lines below.
inline constexpr float kSurfaceWidth = 1.0f;
/// Width of a piece's trigger: with the faces' 1.2-unit trigger this stays under the 2-unit
/// piece spacing, so a jump meets at most one piece and the dropped ones fall clear of the box.
inline constexpr float kPieceTriggerWidth = 0.7f;

}  // namespace lines

/// A line carrying four pieces for the face of `slots` slots (2, 4, 9 or 16), tagged "line2",
/// "line4", "line9" or "line16".
engine::Prefab LineTemplate(int slots);
/// A base line closing a group, tagged "bline", with its "baseline" collider and bonus diamond.
engine::Prefab BaseLineTemplate();
/// The continue line: a landing surface with no pieces, tagged "lineC".
engine::Prefab ContinueLineTemplate();
/// The burst where a piece lands on the face, tagged "bteffect"; the face colours it, and it
/// switches itself off once spent.
engine::Prefab ContactEffectTemplate();
