#pragma once
// The item tutorial panel `PanelItemDesTuto`: eight steps over three pages that explain the play
// items the first time they are offered. Built switched off; the run flow opens it.

class GameManager;

namespace engine {
class GameObject;
}  // namespace engine

/// Builds `PanelItemDesTuto` with its ItemDesTuto and Settuto and sets gm.items.PanelItemDesTuto.
/// `ButtonTutoNext` walks the steps; `ButtonTutoFinish`, shown on the last step, pays the
/// tutorial bonus through gm.items.FinishBonus().
engine::GameObject& ItemTutoPanel(engine::GameObject& canvas, GameManager& gm);
