#pragma once
// The followers of the scene "game": the camera that eases up to the player's box, the switch-off
// collider of the passed base lines that it carries, the band that marks the box's height, and
// the canvas marker over the box.

class GameManager;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// Needs the world built (the camera rig and the box of `gm`) and the play displays made.
void Followers(engine::Scene& s, GameManager& gm, engine::GameObject& canvas);
