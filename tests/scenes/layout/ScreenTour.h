#pragma once
// Every screen of the game, reached the way a player reaches it (presses by name, frames, the
// back key) from a fresh save, with a little progress set beforehand where a screen needs it (an
// endless best of 20 opens the items; a run's fail is written into the run state, as a failing
// piece writes it). The layout test and the contact sheets walk the same list, so the sheets show
// exactly the screens the test checks.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tour {

class Visit;

struct Screen {
    /// A short name for test output and the sheet's captions ("continue offer").
    const char* name;
    /// Plays from the launch to the first frame drawn with the screen up; returns why it could
    /// not, or "".
    std::string (*reach)(Visit&) = nullptr;
    /// Game time the screen takes to settle (its reveals), after that first frame.
    double settleSec = 0.25;
    /// Needs the --dev build of the scene.
    bool dev = false;
};

/// Which frame of a screen a visit stands on.
enum class Moment {
    FirstFrame,  ///< the first frame drawn with the screen up
    Settled,     ///< after the screen's settling time
};

/// The screens in the order a player meets them.
const std::vector<Screen>& Screens();

/// One fresh game in its own save folder, in one language, standing on one screen.
class Visit {
  public:
    /// Builds the game (headless, fixed date and seed) and plays to the screen, standing on the
    /// moment asked for; error() says what went wrong on the way.
    Visit(const Screen& screen, const std::string& lang, Moment moment = Moment::Settled);
    ~Visit();
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    const std::string& error() const { return m_error; }
    app::GameHost& host() { return *m_host; }
    engine::Scene& scene();

    // What the reach functions do.
    std::string Load(const char* scene);
    std::string Press(const char* name);
    void Frames(int n) { m_host->StepFrames(n); }
    void Seconds(double s) { m_host->StepSeconds(s); }

  private:
    std::filesystem::path m_dataDir;
    std::unique_ptr<app::GameHost> m_host;
    std::string m_error;
};

/// A strip where the banner advert stands, on top of every canvas and catching presses as a
/// phone's banner does, while the game shows its banner. The headless fakes draw no banner, so
/// the layout test and the sheets put this in its place. Returns the strip, or nullptr when no
/// banner shows.
engine::GameObject* AddBannerStandIn(Visit& visit);

}  // namespace tour
