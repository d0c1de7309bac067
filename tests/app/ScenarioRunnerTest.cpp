/*
 * Runs scenario scripts through app::ScenarioRunner and checks the exit code, the error text and
 * the dumps. The first fixture loads the probe scene itself and hands the runner a live host; the
 * second lets the runner start the game scene, which is what makes set lines possible. Three
 * outcomes are kept apart: passed, an expectation that did not hold, and a line that could not be
 * carried out. Output goes to string streams that Run empties before each script, while the host
 * and its frame number carry on between scripts.
 */
#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SceneProbe.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsDatabase.h"
#include "tests/app/ProbeScene.h"
#include "tests/support/SceneFixture.h"

namespace {

class ScenarioRunnerTest : public SceneFixture {
  protected:
    // The scene name has to be registered before it can be loaded. No frame is run here, so tests
    // begin before the scene's first frame.
    void SetUp() override {
        probe::Register(Host().engine());
        ASSERT_TRUE(LoadScene(probe::kScene));
    }
    // The Watch fields are registered outside the host, so they are taken out by name after each
    // test.
    void TearDown() override { probe::Unregister(); }

    // Clears both streams so that each script is judged on its own output. A new runner is made
    // per call, but the host is the same: scene and frame number stay as the last script left
    // them.
    int Run(const std::string& script) {
        out.str({});
        err.str({});
        std::istringstream in(script);
        return app::ScenarioRunner(Host(), out, err).Run(in);
    }

    std::ostringstream out;
    std::ostringstream err;
};

// The frame numbers add up as 2 + 0.5 x 60 = 32 at the expect line, and one more frame gives the
// 33 found in the dump. The script also shows that carriage returns and outer spaces are ignored,
// that 1 and 1.0 compare equal as numbers, and that text may be given bare or as a quoted string.
TEST_F(ScenarioRunnerTest, RunsAPassingScript) {
    const int code =
        Run("# a comment, then a blank line\n"
            "\n"
            "frames 2\r\n"
            "  press ButtonA  \n"
            "seconds 0.5\n"
            "expect presses 1\n"
            "expect presses 1.0\n"
            "expect frame 32\n"
            "expect scene probe\n"
            "expect label a \"b\"\n"
            "expect text.Title 무한 모드\n"
            "expect text.Quote \"say \\\"hi\\\"\\n\\tnext\"\n"
            "expect active.ButtonHidden false\n"
            "expect active.ButtonA true\n"
            "expect prefs.plain.warning null\n"
            "touch\n"
            "back\n"
            "frames 1\n"
            "dump\n");
    EXPECT_EQ(code, app::ScenarioRunner::kPassed) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(probe::counts().touch, 1);

    const std::string dump = out.str();
    ASSERT_FALSE(dump.empty());
    // The first line break being the last character proves both that there is a single line and
    // that it is ended.
    EXPECT_EQ(dump.find('\n'), dump.size() - 1);  // one line
    // The false turns exceptions off, so bad output comes back as a discarded value and the next
    // line can print it.
    const app::Json doc = app::Json::parse(dump, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << dump;
    EXPECT_EQ(doc["frame"], 33);
}

// The values are written straight to the database, past the game's own access classes. The quoted
// form is needed for the empty name, because an expect line with nothing after the field is an
// error.
TEST_F(ScenarioRunnerTest, ExpectComparesPrefsAsStored) {
    engine::PrefsDatabase::Current()->Plain().SetInt("warning", 1);
    engine::PrefsDatabase::Current()->Secure().SetString("name", "");
    EXPECT_EQ(Run("expect prefs.plain.warning 1\nexpect prefs.secure.name \"\"\n"), 0) << err.str();
}

TEST_F(ScenarioRunnerTest, AFailedExpectExitsOneSayingWhatDiffered) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\npress ButtonA\n\nexpect presses 2\nframes 1\n",
         "line 4: expect presses: wanted 2, got 1\n"},
        {"expect presses x\n", "line 1: expect presses: wanted x, got 0\n"},
        {"expect scene start\n", "line 1: expect scene: wanted start, got \"probe\"\n"},
        {"expect active.ButtonHidden true\n",
         "line 1: expect active.ButtonHidden: wanted true, got false\n"},
        {"expect text.Muted unseen\n",
         "line 1: expect text.Muted: wanted unseen, got nothing (no active text on an object "
         "named \"Muted\")\n"},
        {"expect active.Nobody false\n",
         "line 1: expect active.Nobody: wanted false, got nothing (no object named \"Nobody\" in "
         "scene \"probe\")\n"},
        {"expect prefs.plain.warning 0\n",
         "line 1: expect prefs.plain.warning: wanted 0, got null\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadScene(probe::kScene));  // each case starts from the built scene
        EXPECT_EQ(Run(c.script), app::ScenarioRunner::kExpectFailed) << c.script;
        EXPECT_EQ(err.str(), c.message);
    }
    // Only the first case runs a frame before it fails. Had its last line run as well, this would
    // be 2; loading the scene again does not reset the number.
    EXPECT_EQ(Host().frame(), 1u);  // the runs stopped at their failures
}

TEST_F(ScenarioRunnerTest, ALineItCannotCarryOutExitsTwoWithItsNumber) {
    struct Case {
        std::string script;
        const char* message;
    };
    // Cases that begin with "frames 1" do so to get past the first-frame rule and reach the error
    // they are about. The line limit counts raw bytes before trimming: 4097 spaces in front of a
    // valid command are already too many.
    const Case cases[] = {
        {"frames 1\njump\n", "line 2: unknown command \"jump\""},
        {"Frames 1\n", "line 1: unknown command \"Frames\""},
        {"frames\n", "line 1: frames: \"\" is not a whole number"},
        {"frames -1\n", "line 1: frames: \"-1\" is not a whole number"},
        {"frames 2 3\n", "line 1: frames: \"2 3\" is not a whole number"},
        {"frames 99999999999\n", "line 1: frames: \"99999999999\" is not"},
        {"seconds abc\n", "line 1: seconds: \"abc\" is not a number of seconds"},
        {"seconds 1e9\n", "line 1: seconds: \"1e9\" is not"},
        {"press\n", "line 1: press needs an object name"},
        {"frames 1\npress Nobody\n",
         "line 2: press Nobody: no object named \"Nobody\" in scene \"probe\""},
        {"frames 1\npress ButtonHidden\n",
         "line 2: press ButtonHidden: \"ButtonHidden\" is inactive"},
        {"frames 1\npress ButtonGrey\n",
         "line 2: press ButtonGrey: the Button of \"ButtonGrey\" is not"},
        {"dump now\n", "line 1: dump takes no argument, or objects TAG"},
        {"dump objects\n", "line 1: dump takes no argument, or objects TAG"},
        {"dump objects a b\n", "line 1: dump takes no argument, or objects TAG"},
        {"touch twice\n", "line 1: touch takes no argument"},
        // Input before the scene's first frame would reach objects not yet started.
        {"press ButtonA\n", "line 1: press before the scene has run its first frame"},
        {"touch\n", "line 1: touch before the scene has run its first frame"},
        {"# nothing yet\nback\n", "line 2: back before the scene has run its first frame"},
        // An unknown field can never be read: a typo, not a failed expectation.
        {"expect nosuch 1\n", "line 1: expect nosuch: no field named \"nosuch\""},
        {"expect wallet.nosuch 1\n", "line 1: expect wallet.nosuch: wallet has no member"},
        {"until\n", "line 1: until needs a field, a comparison and a value"},
        {"until presses 1\n", "line 1: until needs a field, a comparison and a value"},
        {"until presses ~ 1\n", "line 1: until presses: \"~\" is not one of == != < <= > >="},
        {"until presses >= x\n", "line 1: until presses: >= compares numbers, and x is not"},
        {"until presses == 1 soon\n", "line 1: until presses: \"soon\" is not a number of"},
        {"until presses == \"open\n", "line 1: until presses: \"open is not a well-formed"},
        {"until nosuch == 1\n", "line 1: until nosuch: no field named \"nosuch\""},
        {"ad\n", "line 1: ad takes finish, close, fail-load, fail-show or ok"},
        {"ad watch\n", "line 1: ad takes finish, close, fail-load, fail-show or ok"},
        {"ad finish\n", "line 1: ad finish: no advert is showing"},
        {"ad close\n", "line 1: ad close: no advert is showing"},
        {"set prefs.plain.warning 1\n", "line 1: set: the scene is already loaded"},
        {std::string(5000, 'x') + "\n", "line 1: the line is longer than 4096 bytes"},
        {"frames 1\n" + std::string(4097, ' ') + "frames 1\n",
         "line 2: the line is longer than 4096 bytes"},
        {"expect presses\n", "line 1: expect needs a field and a value"},
        {"expect text. x\n", "line 1: expect text.: text. needs an object name"},
        {"expect prefs.cloud.x 1\n", "line 1: expect prefs.cloud.x: prefs. is followed by"},
        {"expect label \"open\n", "line 1: expect label: \"open is not a well-formed quoted"},
        {"screenshot\n", "line 1: screenshot needs a file name"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadScene(probe::kScene));  // each case starts before the first frame
        EXPECT_EQ(Run(c.script), app::ScenarioRunner::kScriptError) << c.script;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the table may cut messages short.
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << "got: " << err.str();
        // Holds only if the message has exactly one line break, at its end.
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    }
}

// touch is carried out as a press on the object named touchButton, so a scene without one fails as
// a press would. The frame before it is needed, since otherwise the first-frame rule would answer
// instead.
TEST_F(ScenarioRunnerTest, TouchWithoutTheJumpControlIsAnError) {
    Host().engine().RegisterScene("empty", [](engine::Scene&) {});
    ASSERT_TRUE(LoadScene("empty"));
    EXPECT_EQ(Run("frames 1\ntouch\n"), app::ScenarioRunner::kScriptError);
    EXPECT_EQ(err.str(), "line 2: touch: no object named \"touchButton\" in scene \"empty\"\n");
}

TEST_F(ScenarioRunnerTest, AnUnreadableScriptFileExitsTwo) {
    std::ostringstream sink;
    // The file is never created, so RunFile fails before there is a script line to number, and the
    // message names the path.
    const auto missing = DataDir() / "no-such.plk";
    EXPECT_EQ(app::ScenarioRunner(Host(), sink, err).RunFile(missing),
              app::ScenarioRunner::kScriptError);
    EXPECT_NE(err.str().find("cannot read script " + missing.string()), std::string::npos);
}

TEST_F(ScenarioRunnerTest, RunsAScriptFile) {
    const auto file = DataDir() / "ok.plk";
    std::ofstream(file) << "frames 1\npress ButtonA\nexpect presses 1\n";
    EXPECT_EQ(app::ScenarioRunner(Host(), out, err).RunFile(file), app::ScenarioRunner::kPassed)
        << err.str();
}

// The condition is tested before a frame is run. From frame 1 the first until stops at exactly 10,
// the second needs one more frame to leave 10, and the third is true already, so the number stays
// at 11.
TEST_F(ScenarioRunnerTest, UntilRunsFramesUntilTheValueComparesTrue) {
    EXPECT_EQ(Run("frames 1\nuntil frame >= 10\nexpect frame 10\nuntil frame != 10\n"
                  "expect frame 11\nuntil scene == \"probe\"\nexpect frame 11\n"),
              app::ScenarioRunner::kPassed)
        << err.str();
}

// The last argument is the limit in seconds: 0.5 s is 30 frames, which is where the host stands
// afterwards. With a limit of 0 the field is still read once, as the message shows. A text that is
// not there counts as not yet true, so it times out with code 1 and is not a script error.
TEST_F(ScenarioRunnerTest, UntilThatTimesOutExitsOneWithTheValueSeen) {
    EXPECT_EQ(Run("until presses == 1 0.5\n"), app::ScenarioRunner::kExpectFailed);
    EXPECT_EQ(err.str(), "line 1: until presses == 1: still 0 after 0.5 s\n");
    EXPECT_EQ(Host().frame(), 30u);
    EXPECT_EQ(Run("until text.Nobody == x 0\n"), app::ScenarioRunner::kExpectFailed);
    EXPECT_EQ(err.str(),
              "line 1: until text.Nobody == x: still nothing (no active text on an "
              "object named \"Nobody\") after 0 s\n");
}

TEST_F(ScenarioRunnerTest, DumpObjectsGivesEachMatchAPathOfItsOwn) {
    // The question mark stands for exactly one character, so Button? finds ButtonA but not
    // ButtonGrey or ButtonOff.
    ASSERT_EQ(Run("dump objects Twin\ndump objects Button?\n"), app::ScenarioRunner::kPassed)
        << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    const app::Json twins = app::Json::parse(line);
    EXPECT_EQ(twins["query"], "Twin");
    ASSERT_EQ(twins["objects"].size(), 2u);
    // Siblings with the same name get an index in the order they were built, so the inactive twin
    // is [0] and the active one [1]. A name with no double, such as ButtonA below, gets none.
    EXPECT_EQ(twins["objects"][0]["path"], "Canvas/Twin[0]");
    EXPECT_EQ(twins["objects"][0]["activeSelf"], false);
    EXPECT_EQ(twins["objects"][1]["path"], "Canvas/Twin[1]");
    EXPECT_EQ(twins["objects"][1]["activeInHierarchy"], true);
    EXPECT_EQ(twins["objects"][1]["position"].size(), 3u);

    std::getline(lines, line);
    std::vector<std::string> paths;
    const app::Json buttons = app::Json::parse(line);
    for (const auto& object : buttons["objects"]) paths.push_back(object["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/ButtonA"}));
}

// The runner on the game itself, starting it as plinkrow does.
class GameScriptTest : public SceneFixture {
  protected:
    // Start names the scene for the runner to load and asks for 0 frames ahead of the script.
    // Loading is thus left to the runner, which can apply the set lines at the top first; in the
    // probe fixture the scene is already loaded and set is refused.
    int Run(const std::string& script) {
        out.str({});
        err.str({});
        std::istringstream in(script);
        return app::ScenarioRunner(Host(), out, err).Run(in, app::ScenarioRunner::Start{"game", 0});
    }
    std::ostringstream out;
    std::ostringstream err;
};

// The set lines cover whole numbers, quoted text and a fraction. The proof of the order is "expect
// dia 4000": the game's own field and its label can show 4000 only if the save was changed before
// the scene read it.
TEST_F(GameScriptTest, SetChangesTheSaveBeforeTheSceneLoads) {
    EXPECT_EQ(Run("# a returning player\nset prefs.secure.dia 4000\nset prefs.plain.Rate 1\n"
                  "set prefs.secure.name \"a b\"\nset prefs.secure.speed 0.5\nframes 1\n"
                  "expect dia 4000\nexpect text.TextDia 4000\nexpect prefs.plain.Rate 1\n"
                  "expect prefs.secure.name \"a b\"\nexpect prefs.secure.speed 0.5\n"),
              app::ScenarioRunner::kPassed)
        << err.str();
}

TEST_F(GameScriptTest, APressBeforeTheFirstFrameLeavesTheSavedWalletAlone) {
    EXPECT_EQ(Run("set prefs.secure.dia 4000\npress ButtonDayClose\n"),
              app::ScenarioRunner::kScriptError);
    EXPECT_EQ(err.str().rfind("line 2: press before the scene has run its first frame", 0), 0u)
        << err.str();
    EXPECT_EQ(Host().prefs().Secure().GetInt("dia"), 4000);
}

// The first case has a valid set line that comes too late, as a frame has already run. The others
// are malformed: 99999999999 is a whole number, but it is above 2147483647, the largest a 32-bit
// integer can hold.
TEST_F(GameScriptTest, SetIsRefusedOnceTheScriptHasBegunOrWhenMalformed) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nset prefs.secure.dia 1\n", "line 2: set comes only at the top of a script"},
        {"set prefs.cloud.dia 1\n", "line 1: set needs prefs.plain.KEY or prefs.secure.KEY"},
        {"set prefs.secure. 1\n", "line 1: set needs prefs.plain.KEY or prefs.secure.KEY"},
        {"set prefs.secure.dia\n", "line 1: set needs prefs.plain.KEY or prefs.secure.KEY"},
        {"set prefs.secure.dia lots\n", "line 1: set prefs.secure.dia: lots is not a whole"},
        {"set prefs.secure.dia 99999999999\n", "line 1: set prefs.secure.dia: 99999999999 does"},
        {"set prefs.secure.dia \"open\n", "line 1: set prefs.secure.dia: \"open is not a well"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), app::ScenarioRunner::kScriptError) << c.script;
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
    }
}

// A dump hands over what has gathered and starts afresh. The first one holds the start-up sound,
// advert and sign-in, and the second, a frame later, must have empty lists for the same things.
TEST_F(GameScriptTest, EachDumpShowsTheSoundsAndServiceCallsSinceTheLastOne) {
    ASSERT_EQ(Run("frames 2\ndump\nframes 1\ndump\n"), app::ScenarioRunner::kPassed) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    const app::Json first = app::Json::parse(line);
    std::getline(lines, line);
    const app::Json second = app::Json::parse(line);

    EXPECT_EQ(first["sounds"][0]["clip"], "panelSE");  // start-up's panel sound
    EXPECT_EQ(first["services"]["adverts"][0],
              (app::Json{{"action", "create"}, {"format", "rewarded"}}));
    EXPECT_EQ(first["services"]["games"][0]["action"], "signIn");
    EXPECT_TRUE(second["sounds"].empty()) << second["sounds"];
    EXPECT_TRUE(second["services"]["adverts"].empty());
    EXPECT_TRUE(second["services"]["games"].empty());
    EXPECT_EQ(second["timeScale"], 1);
    // The flights list is spelled out as an empty array, since the dump must show an empty list
    // there and not null.
    EXPECT_EQ(second["wallet"],
              (app::Json{{"pending", 0}, {"total", 0}, {"flights", app::Json::array()}}));
}

}  // namespace
