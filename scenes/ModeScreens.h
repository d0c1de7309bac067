#pragma once
// The mode and stage selection screens: the endless mode choice, the content of the stage mode
// choice, the stage list of the chosen mode, and the stage tutorial's picture.

class GameManager;

namespace engine {
class GameObject;
}  // namespace engine

/// The endless mode choice `EndlessModePanel`, switched off; its back control shows `home`.
engine::GameObject& EndlessModes(engine::GameObject& canvas, GameManager& gm,
                                 engine::GameObject& home);
/// The stage list `panelStage` of the chosen mode, switched off; its back control shows
/// `stageModes` again.
engine::GameObject& StageList(engine::GameObject& canvas, GameManager& gm,
                              engine::GameObject& stageModes);
/// The ten mode buttons, locks and totals of the stage mode choice; each opens `stageList`.
void StageModeButtons(engine::GameObject& stageModes, GameManager& gm,
                      engine::GameObject& stageList);
/// What the stage tutorial shows: a face filled by a line's pieces. Call after the tutorial
/// panel exists (the end panels make it).
void StageTutorial(GameManager& gm);
