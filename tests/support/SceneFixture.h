#pragma once
// The base of scene tests: a headless game with recording fakes in a fresh save folder. Load a
// scene, step frames, press controls by object name and read back texts, active objects and
// run-state fields, as a scenario script does (both go through app::SceneProbe).
//
//   class HomeScreen : public SceneFixture {};
//   TEST_F(HomeScreen, EndlessStartsARun) {
//       LoadScene("game");
//       Frames(1);
//       Press("ButtonEndless");
//       EXPECT_EQ(Field("state"), "1");
//   }

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "app/GameHost.h"
#include "app/Options.h"

namespace engine {
class RecordingAudioOutput;
class Scene;
}  // namespace engine

namespace services {
class FakeAdService;
class FakeAppControl;
class FakeGameServices;
class FakeShareSheet;
class FakeStoreOpener;
class FixedClock;
}  // namespace services

class SceneFixture : public ::testing::Test {
  protected:
    using Where = std::source_location;

    /// Makes the fresh save folder; the game itself is built at first use.
    SceneFixture();
    /// Ends the game and removes the save folder.
    ~SceneFixture() override;

    /// The options the game is built with (headless, the fresh save folder). Change them before
    /// the first call that needs the game; later changes count from the next Relaunch().
    app::Options& options() { return m_options; }
    /// The game, built on first use.
    app::GameHost& Host();
    /// Ends the game and starts a new one on the same save folder, as a player quitting and
    /// coming back; no scene is loaded.
    void Relaunch();
    /// The save folder of this test.
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    /// Loads a registered scene; fails the test when there is none of that name.
    bool LoadScene(std::string_view name, Where where = Where::current());
    /// The active scene; fails the test and ends it (with an exception) when none is loaded.
    engine::Scene& Scene(Where where = Where::current());

    /// Runs n frames of 1/60 s.
    void Frames(int n) { Host().StepFrames(n); }
    /// Runs 1/60 s frames until that many seconds have passed.
    void Seconds(double seconds) { Host().StepSeconds(seconds); }

    /// Presses the Button on the object of that name; fails the test, saying why, when it is
    /// absent, inactive, disabled or not interactable. Returns whether it was pressed.
    bool Press(std::string_view name, Where where = Where::current());
    /// The jump control: presses "touchButton" and the space bar, as Press fails.
    bool Touch(Where where = Where::current());
    /// Past the daily bonus of a launch to the home screen under it, as a player closes it
    /// (nothing when it is not shown).
    void CloseDailyBonus(Where where = Where::current());
    /// The back key, seen by the next frame.
    void Back() { Host().PressBack(); }

    /// The text of the active UI Text on that object; fails the test when there is none.
    std::string TextOf(std::string_view name, Where where = Where::current());
    /// Whether the object is active in the hierarchy; fails the test when no object has that
    /// name (so a misspelt name never passes as "inactive").
    bool IsActive(std::string_view name, Where where = Where::current());
    /// A run-state field as the dump writes it ("10", "true", "\"text\""); fails the test when
    /// no field has that name.
    std::string Field(std::string_view name, Where where = Where::current());
    /// A numeric run-state field; fails the test when it is absent or not a number.
    double FieldNumber(std::string_view name, Where where = Where::current());
    /// The scenario runner's dump of the current state.
    std::string Dump();

    // The fakes behind the services, to script and inspect.
    services::FakeAdService& Adverts() { return *Host().fakeAdverts(); }
    services::FakeGameServices& Games() { return *Host().fakeGames(); }
    services::FakeShareSheet& Share() { return *Host().fakeShare(); }
    services::FakeStoreOpener& Store() { return *Host().fakeStore(); }
    services::FakeAppControl& App() { return *Host().fakeApp(); }
    services::FixedClock& Clock() { return *Host().fixedClock(); }
    engine::RecordingAudioOutput& AudioRecorder() { return *Host().audioRecorder(); }

  private:
    std::filesystem::path m_dataDir;
    app::Options m_options;
    std::unique_ptr<app::GameHost> m_host;
};
