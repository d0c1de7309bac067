#pragma once
// The player's box: a dynamic body wearing four faces (2, 4, 9 and 16 slots) as children.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// Builds the box at (0, -2), tagged "box", with the two-slot face shown. Children of the box,
/// by index: 0 box2, 1 box4, 2 box9, 3 box16, 4 boxTail, 5 body, 6 match mark (a burst that
/// switches itself off). Children of a face: 0 back, 1 squares holder, 2 frame; a square's child
/// 0 is its inner sprite. Each face's clear effect is an object of its own at the top level.
engine::GameObject& BuildPlayerBox(engine::Scene& scene);
