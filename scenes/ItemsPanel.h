#pragma once
// The play items on the canvas of play: the control that opens the item panel with the item
// marks, the panel with its three purchase controls and descriptions, the slow motion's notice
// and the red mark of a running spend.

class GameManager;

namespace engine {
class GameObject;
}  // namespace engine

/// Builds the item controls over `canvas` and sets the manager's item references (also
/// `touchButton`, which must already be on the canvas). Build it after the play displays, so
/// the open panel lies above them and catches the touches meant for the jump.
void ItemsPanel(engine::GameObject& canvas, GameManager& gm);
