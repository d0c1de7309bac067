#pragma once
// The parts of the scene "game", each built by its own function over the shared canvas.

class GameManager;
class InstanceManager;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// Camera rig, first platform and the player box; sets the manager's world references.
engine::GameObject& World(engine::Scene& s, GameManager& gm);
/// The wallet at the top right and the flight targets on it.
void Wallet(engine::GameObject& canvas, InstanceManager& im);
/// Score, stage, count-down and item texts of play, all hidden until a run needs them.
void PlayDisplays(engine::GameObject& canvas, GameManager& gm);
/// The stage play mode choice.
engine::GameObject& StageModes(engine::GameObject& canvas, GameManager& gm);
/// The home screen.
engine::GameObject& HomePanel(engine::GameObject& canvas, GameManager& gm,
                              engine::GameObject& stageModes);
/// The continue offer, the game-over controls, the stage panels and the stage tutorial.
void EndPanels(engine::GameObject& canvas, GameManager& gm, engine::GameObject& home,
               engine::GameObject& stageModes);
/// Pool, sound service.
void SceneServices(engine::Scene& s);
