#pragma once
// The services' part of the scene "game": the leaderboard, share, rate and more-games controls
// of the home screen, the guide hands, the exit panel of the back key, the more-games panel,
// the rate offer, and the bindings of every advert and bonus control of the other panels.

class GameManager;

namespace engine {
class GameObject;
}

/// Call last in BuildGameScene: it finds the other panels' controls by name and binds them, and
/// builds its own panels above everything built before it. A control that is not there (its
/// panel not built) is skipped.
void ServiceScreens(engine::GameObject& canvas, GameManager& gm);

/// The notice that progress could not be saved, hidden until the saves ask for it; built after
/// everything else, so it shows on top of any screen.
void SaveNoticeStrip(engine::GameObject& canvas);
