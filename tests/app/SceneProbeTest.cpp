/*
 * Checks the probe that presses controls and reads the state of a running scene, using a small
 * scene registered afresh for each test. The tests reach it in two ways: through the fixture's
 * helpers, which turn a refusal into a test failure, or through Probe(), which hands back the
 * reason, an empty optional or a status to compare. Presses are judged by the scene's own
 * counters, and the dump is parsed back from JSON before its parts are compared. The exact frame
 * and counter values rely on SetUp having run a single frame.
 */
#include "app/SceneProbe.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsDatabase.h"
#include "tests/app/ProbeScene.h"
#include "tests/support/SceneFixture.h"

namespace {

class SceneProbeTest : public SceneFixture {
  protected:
    // Registration has to come before the load, which finds the scene by its name. If the load
    // fails, the ASSERT leaves SetUp, and gtest skips the test body but still runs TearDown.
    void SetUp() override {
        probe::Register(Host().engine());
        ASSERT_TRUE(LoadScene(probe::kScene));
        Frames(1);
    }
    void TearDown() override { probe::Unregister(); }

    app::SceneProbe Probe() { return app::SceneProbe(Host()); }
};

TEST_F(SceneProbeTest, PressReachesTheActiveObjectOfThatName) {
    EXPECT_TRUE(Press("ButtonA"));
    // Two objects carry the name "Twin", one active and one not; the press must pass over the
    // inactive one.
    EXPECT_TRUE(Press("Twin"));
    EXPECT_EQ(probe::counts().buttonA, 1);
    EXPECT_EQ(probe::counts().twinActive, 1);
    EXPECT_EQ(probe::counts().twinInactive, 0);
}

TEST_F(SceneProbeTest, PressSaysWhyAControlCannotBePressed) {
    struct Case {
        const char* name;
        const char* why;
    };
    // Each row stops at a different obstacle, and the whole sentence is compared, so a change of
    // wording breaks the row. An inactive object names its parent when the parent is what is off,
    // but not when its own switch is.
    const Case cases[] = {
        {"NoSuchButton", "no object named \"NoSuchButton\" in scene \"probe\""},
        {"Quote", "\"Quote\" has no Button"},
        {"ButtonHidden", "\"ButtonHidden\" is inactive (its parent \"hidden\" is switched off)"},
        {"ButtonSelfOff", "\"ButtonSelfOff\" is inactive (switched off)"},
        {"ButtonOff", "the Button of \"ButtonOff\" is disabled"},
        {"ButtonGrey", "the Button of \"ButtonGrey\" is not interactable"},
    };
    for (const Case& c : cases) EXPECT_EQ(Probe().Press(c.name), c.why);
}

TEST_F(SceneProbeTest, FixturePressFailsTheTestWithTheReason) {
    // The macro passes only if the statement records exactly one non-fatal failure containing the
    // given text, so a helper that stays silent fails here.
    EXPECT_NONFATAL_FAILURE(Press("ButtonGrey"), "is not interactable");
    EXPECT_NONFATAL_FAILURE(IsActive("Nobody"), "no object named \"Nobody\"");
    EXPECT_NONFATAL_FAILURE(TextOf("Muted"), "no active text");
    EXPECT_NONFATAL_FAILURE(Field("nosuch"), "no field named \"nosuch\"");
}

TEST_F(SceneProbeTest, TouchPressesTheJumpControlAndTheSpaceBar) {
    EXPECT_TRUE(Touch());
    EXPECT_EQ(probe::counts().touch, 1);
}

TEST_F(SceneProbeTest, ReadsTextsAndActiveFlags) {
    EXPECT_EQ(TextOf("Title"), "무한 모드");
    // Asked through the probe, because the fixture's TextOf would record a failure for the missing
    // text.
    EXPECT_EQ(Probe().TextOf("Muted"), std::nullopt);  // its Text is disabled
    EXPECT_TRUE(IsActive("ButtonA"));
    EXPECT_FALSE(IsActive("ButtonHidden"));
    EXPECT_TRUE(IsActive("Twin"));
    EXPECT_EQ(Probe().IsActive("Nobody"), std::nullopt);
}

TEST_F(SceneProbeTest, DumpIsOneLineOfJsonWithTheState) {
    engine::PrefsDatabase::Current()->Plain().SetInt("warning", 1);
    // The line break has to come out escaped; written raw it would split the dump into two lines.
    engine::PrefsDatabase::Current()->Secure().SetString("name", "line\nbreak");
    Press("ButtonA");
    const std::string dump = Dump();
    EXPECT_EQ(dump.find('\n'), std::string::npos);

    // With exceptions off, bad JSON gives a discarded value, so the next check can print the whole
    // dump instead of ending in a throw.
    const app::Json doc = app::Json::parse(dump, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << dump;
    EXPECT_EQ(doc["scene"], "probe");
    EXPECT_EQ(doc["frame"], 1);
    EXPECT_EQ(doc["timeScale"], 1);
    const app::Json& fields = doc["fields"];
    EXPECT_EQ(fields["presses"], 1);
    EXPECT_EQ(fields["label"], "a \"b\"");
    EXPECT_EQ(fields["broken"], "not json");  // written as text, dump still valid

    std::vector<std::string> active;
    for (const app::Json& name : doc["active"]) active.push_back(name.get<std::string>());
    EXPECT_EQ(std::count(active.begin(), active.end(), "ButtonA"), 1);
    // Exactly one, although two objects have this name: the inactive one is left out.
    EXPECT_EQ(std::count(active.begin(), active.end(), "Twin"), 1);
    EXPECT_EQ(std::count(active.begin(), active.end(), "ButtonHidden"), 0);
    EXPECT_LT(std::find(active.begin(), active.end(), "Canvas"),
              std::find(active.begin(), active.end(), "ButtonA"));  // creation order

    const app::Json& texts = doc["texts"];
    EXPECT_EQ(texts["Quote"], "say \"hi\"\n\tnext");
    EXPECT_EQ(texts["Title"], "무한 모드");
    EXPECT_FALSE(texts.contains("Muted"));
    EXPECT_FALSE(texts.contains("ButtonHiddenLabel"));

    const app::Json& prefs = doc["prefs"];
    EXPECT_EQ(prefs["plain"]["warning"], 1);
    EXPECT_EQ(prefs["secure"]["name"], "line\nbreak");
}

// Found comes with the value as JSON text. Absent is a well-formed path to something that is not
// there, and BadPath is a path that can lead nowhere; both leave the text empty.
TEST_F(SceneProbeTest, ReadsEveryKindOfDumpPath) {
    using Status = app::SceneProbe::Reading::Status;
    engine::PrefsDatabase::Current()->Secure().SetFloat("speed", 1.5f);
    struct Case {
        const char* path;
        Status status;
        const char* json;
    };
    // The near misses matter most. "speed" was set only among the secure prefs, so the plain one
    // is Found as null, not Absent. The list of flights is empty, so index 0 is Absent, while "x"
    // is no index and makes a BadPath.
    const Case cases[] = {
        {"scene", Status::Found, "\"probe\""},
        {"frame", Status::Found, "1"},
        {"presses", Status::Found, "0"},
        {"text.Title", Status::Found, "\"무한 모드\""},
        {"active.ButtonHidden", Status::Found, "false"},
        {"prefs.secure.speed", Status::Found, "1.5"},
        {"prefs.plain.speed", Status::Found, "null"},
        {"text.Muted", Status::Absent, ""},
        {"active.Nobody", Status::Absent, ""},
        {"timeScale", Status::Found, "1"},
        {"wallet.pending", Status::Found, "0"},
        {"wallet.flights", Status::Found, "[]"},
        {"wallet.flights.0", Status::Absent, ""},
        {"services.advertShowing", Status::Found, "null"},
        {"nosuch", Status::BadPath, ""},
        {"wallet.nosuch", Status::BadPath, ""},
        {"wallet.flights.x", Status::BadPath, ""},
        {"timeScale.x", Status::BadPath, ""},
        {"text.", Status::BadPath, ""},
        {"prefs.other.x", Status::BadPath, ""},
        {"prefs.plain.", Status::BadPath, ""},
    };
    for (const Case& c : cases) {
        const auto reading = Probe().Read(c.path);
        EXPECT_EQ(reading.status, c.status) << c.path;
        EXPECT_EQ(reading.json, c.json) << c.path;
    }
}

TEST_F(SceneProbeTest, ADumpSaysHowManySoundsTheBoundedLogForgotSinceTheLastOne) {
    app::SceneProbe probe(Host());
    // This first dump sets the point from which the next one counts forgotten sounds, so the same
    // probe object is kept throughout.
    probe.Dump();
    const engine::AudioClip clip("beep", 1, {1000, -1000});
    const int plays = 3000;  // more than the recorder keeps
    for (int i = 0; i < plays; ++i) engine::Audio::PlayOneShot(clip);
    const app::Json doc = app::Json::parse(probe.Dump());
    const std::size_t kept = doc["sounds"].size();
    EXPECT_LE(kept, engine::BoundedLog<int>::kDefaultCapacity);
    // No play may go missing from the sum: if the log kept 1000 of the 3000, the dump would have
    // to report 2000 forgotten.
    EXPECT_EQ(doc["forgotten"]["sounds"].get<std::size_t>() + kept, std::size_t{plays});
    // Nothing was played since the dump before, and then the key is left out altogether instead of
    // showing zero.
    EXPECT_FALSE(app::Json::parse(probe.Dump()).contains("forgotten"));
    EXPECT_TRUE(doc["manager"].is_null());  // the probe scene has no GameManager
}

}  // namespace
