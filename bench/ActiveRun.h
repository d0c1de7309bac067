#pragma once
// The real game headless in an active endless run, as a steady player keeps it: it jumps when a
// piece it can take is about to pass over the box (or the next line is a base line), so the run
// goes on jumping, landing and spawning new lines. A run that ends all the same is started
// again from home; Step says so, so a benchmark can keep that out of its figures.

#include <functional>

#include "app/GameHost.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace bench {

class ActiveRun {
  public:
    enum class Player { Jumping, Standing };

    /// A fresh save folder, seed 7, the daily bonus of the day and the item tutorial taken;
    /// runs up to the first frame of play.
    explicit ActiveRun(Player player = Player::Jumping);

    /// A headless run in a new save folder, seed 7.
    static app::Options Options();

    /// One frame of 1/60 s with the player's decision before it. Returns false when the run
    /// had ended and a new one was started (that frame and the restart are not steady play).
    bool Step();
    /// Frames until the run is in play and `frames` more have passed (lines and pools grown).
    void WarmUp(int frames);

    app::GameHost& host() { return m_host; }
    engine::Scene& scene();
    /// Jumps pressed and new runs started so far.
    long jumps() const { return m_jumps; }
    long restarts() const { return m_restarts; }

  private:
    bool Press(const char* name);
    void StartRun();
    bool WantsJump();

    app::GameHost m_host;
    Player m_player;
    engine::GameObject* m_box = nullptr;
    engine::Button* m_touch = nullptr;
    long m_jumps = 0;
    long m_restarts = 0;
};

}  // namespace bench
