/*
 * Plays clips on a live engine and checks what they fire and what they leave behind. Load builds a
 * scene with one animated object and keeps pointers to its parts, Run feeds it a script of frames,
 * switches and restarts, and the tests then compare the letters heard, the playing state and the
 * object's position. Those pointers belong to the scene loaded last, so Load must come before Run
 * or X. The last test builds its own scene to cover the other kinds of track, including how they
 * combine with the scene's own values and how Stop undoes them.
 */
#include "platform/engine/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tinted.h"

using namespace engine;

namespace {

// The receiver of the clip's events: writes down each one it hears.
struct Recorder : Component {
    // One letter per event in firing order, so a single string comparison catches a missing,
    // repeated or misplaced event.
    std::string heard;
    void Mark(char c) { heard += c; }
    void SwitchOff() {
        // Written before the switch, so the mark shows where in the order the switch-off came; a
        // later letter would mean that events went on after it.
        heard += '!';
        gameObject().SetActive(false);
    }
};

// Gives the Tint and Fade tracks a component whose colour they can drive.
struct Swatch : Component, Tinted {};

enum class Act { Frame, SwitchOff, SwitchOn, Restart };

// The length and the scale count for Act::Frame alone; Run ignores them for the other acts.
struct Step {
    Act act = Act::Frame;
    float frameSec = 0.0f;
    float timeScale = 1.0f;
};
Step Frame(float sec, float scale = 1.0f) {
    return {Act::Frame, sec, scale};
}
constexpr Step kOff{Act::SwitchOff}, kOn{Act::SwitchOn}, kRestart{Act::Restart};

class AnimationPlayer : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    // The scale is static and outlives the test, so a 0 or 0.5 left by a Frame step would slow
    // later tests that do not reset it.
    void TearDown() override { Time::timeScale = 1.0f; }

    // A one-second clip: events a at 0.2, b and c at 0.5 (in that order), d at 0.9, and x moving
    // 10 units from where the scene put the object (x = 5).
    void Load(bool loop, bool unscaled, float offAt = -1.0f) {
        auto clip = std::make_shared<AnimationClip>(1.0f, loop);
        // The curve's value is added to the scene's x, so x = 5 + 10 × clip time: at 0.6 s it is 5
        // + 6 = 11.
        clip->Track("", AnimatedProperty::OffsetX, AnimationCurve::Linear(0, 0, 1, 10));
        // The events are added out of time order, d first, so hearing "abcd" shows that they are
        // sorted by time. b is added before c, and that order must hold for their shared time.
        clip->Event(0.9f, "d", &Recorder::Mark, 'd');
        clip->Event(0.5f, "b", &Recorder::Mark, 'b');
        clip->Event(0.2f, "a", &Recorder::Mark, 'a');
        clip->Event(0.5f, "c", &Recorder::Mark, 'c');
        // A negative time means no switch-off, since 0 is itself a valid event time. Being added
        // last, it fires after any event at the same time.
        if (offAt >= 0) clip->Event(offAt, "SwitchOff", &Recorder::SwitchOff);
        if (unscaled) clip->Unscaled();
        // Each call registers a scene under a name of its own, as one test loads many scenes on
        // the same engine.
        const std::string name = "t" + std::to_string(++loads);
        // The clip is captured by value: the builder shares ownership, so the clip is still there
        // after Load's own pointer is gone.
        engine.RegisterScene(name, [this, clip](Scene& s) {
            object = &s.CreateObject("animated");
            object->transform().SetLocalPosition({5, 1, 0});
            recorder = &object->AddComponent<Recorder>();
            animation = &object->AddComponent<Animation>();
            animation->clip = clip;
        });
        // The builder runs inside this call, so object, recorder and animation point into the new
        // scene when Load returns.
        engine.LoadScene(name);
    }
    void Run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.act) {
                case Act::Frame:
                    // Set before the step, so the scale already applies to this frame's delta.
                    Time::timeScale = s.timeScale;
                    engine.Step(s.frameSec);
                    break;
                case Act::SwitchOff:
                    object->SetActive(false);
                    break;
                case Act::SwitchOn:
                    object->SetActive(true);
                    break;
                case Act::Restart:
                    animation->Play();
                    break;
            }
        }
    }
    float X() const { return object->transform().localPosition().x; }

    Engine engine;
    int loads = 0;
    GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    Animation* animation = nullptr;
};

}  // namespace

// Each case plays a script on a freshly loaded scene and compares the letters, the playing state
// and the final x. The cases cover frames that pass several events, time scales, switching off and
// on, restarts and loops.
TEST_F(AnimationPlayer, EventsFireOnceEachInTimeOrder) {
    struct Case {
        const char* what;
        bool loop, unscaled;
        std::vector<Step> steps;
        std::string heard;
        bool playing;
        float x;  // 5 at rest, 15 at the clip's end
    };
    // Looping cases wrap the time. 0.8 + 0.4 = 1.2 s passes d before the end and a at 0.2 of the
    // next pass, so "abc" is followed by "da" and x = 5 + 2 = 7. A single 2.5 s frame makes two
    // whole passes and half of a third: "abcd" twice, then "abc", with x = 10.
    const Case cases[] = {
        {"one long frame passes several", false, false, {Frame(0.6f)}, "abc", true, 11},
        {"frame by frame, each once",
         false,
         false,
         {Frame(0.1f), Frame(0.1f), Frame(0.1f), Frame(0.3f), Frame(0.5f), Frame(0.5f)},
         "abcd",
         false,
         15},
        {"an event exactly at the frame's time", false, false, {Frame(0.5f)}, "abc", true, 10},
        {"still at time scale 0", false, false, {Frame(0.6f, 0), Frame(0.6f, 0)}, "", true, 5},
        {"half speed", false, false, {Frame(0.6f, 0.5f)}, "a", true, 8},
        {"unscaled runs at scale 0", false, true, {Frame(0.6f, 0)}, "abc", true, 11},
        {"switching off stops and puts it back",
         false,
         false,
         {Frame(0.3f), kOff, Frame(0.5f)},
         "a",
         false,
         5},
        {"switching on again restarts",
         false,
         false,
         {Frame(0.6f), kOff, kOn, Frame(0.3f)},
         "abca",
         true,
         8},
        {"a restart while playing",
         false,
         false,
         {Frame(0.6f), kRestart, Frame(0.6f)},
         "abcabc",
         true,
         11},
        {"a finished clip plays again when restarted",
         false,
         false,
         {Frame(2.0f), kRestart, Frame(0.25f)},
         "abcda",
         true,
         7.5f},
        {"a loop fires every pass", true, false, {Frame(2.5f)}, "abcdabcdabc", true, 10},
        {"a loop across its end", true, false, {Frame(0.8f), Frame(0.4f)}, "abcda", true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene brings a new Recorder with an empty string. SetUp does not run between
        // cases, but each Frame step sets its own scale, so a 0 from one case does not reach the
        // next one's frames.
        Load(c.loop, c.unscaled);
        Run(c.steps);
        EXPECT_EQ(recorder->heard, c.heard);
        EXPECT_EQ(animation->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_FLOAT_EQ(object->transform().localPosition().y, 1);  // untouched by the clip
    }
}

// One frame may have several events due when one of them switches the object off. Those before it
// in order have fired, those after it must be dropped, and the object must end up as if switched
// off from outside.
TEST_F(AnimationPlayer, AnEventThatSwitchesTheObjectOffEndsTheFramesEvents) {
    // Added last, a switch-off at 0.5 comes after b and c.
    Load(false, false, 0.5f);
    // The frame reaches past d at 0.9, yet d is not heard, because the switch-off at 0.5 comes
    // first.
    Run({Frame(0.95f)});
    EXPECT_EQ(recorder->heard, "abc!");
    // The switch-off now precedes b, c and d, so only a is heard before the mark.
    Load(false, false, 0.3f);
    Run({Frame(0.95f)});
    EXPECT_EQ(recorder->heard, "a!");
    EXPECT_FALSE(animation->isPlaying());
    // The clip's offset must not be left on, or written again, after the event has switched the
    // object off: x is back at the scene's 5.
    EXPECT_FLOAT_EQ(X(), 5);
    // Switching on plays from time 0 again. 0.25 s passes a at 0.2 but stays short of the
    // switch-off at 0.3.
    Run({kOn, Frame(0.25f)});
    EXPECT_EQ(recorder->heard, "a!a");
}

// Runs one clip with several track kinds at once: scale multiplies the scene's value, rotation
// adds to it, tint replaces the colour's red, green and blue, and fade multiplies its alpha.
TEST_F(AnimationPlayer, TracksDriveScaleRotationTintAlphaAndSwitching) {
    auto clip = std::make_shared<AnimationClip>(1.0f);
    clip->Scale("child", AnimationCurve::Linear(0, 1, 1, 3))
        .Rotate("child", AnimationCurve::Linear(0, 0, 1, 90))
        .Tint("child", Color::Black(), Color::White(), 0, 1)
        .Fade("child", AnimationCurve::Linear(0, 1, 1, 0))
        .Active("flag", {{0, false}, {0.5f, true}})
        .Active("elsewhere", {{0, false}, {0.25f, true}})
        .Active("late", {{0.6f, false}});
    GameObject* child = nullptr;
    GameObject* flag = nullptr;
    GameObject* elsewhere = nullptr;
    GameObject* late = nullptr;
    Swatch* swatch = nullptr;
    Animation* player = nullptr;
    engine.RegisterScene("t", [&](Scene& s) {
        GameObject& root = s.CreateObject("root");
        child = &s.CreateObject("child", &root);
        // Scene values other than 1 and 0 tell multiplying and adding apart from overwriting.
        child->transform().SetLocalScale({2, 1, 1});
        child->transform().SetLocalRotationZ(10);
        swatch = &child->AddComponent<Swatch>();
        swatch->color = {1, 0, 0, 0.5f};
        flag = &s.CreateObject("flag", &root);
        late = &s.CreateObject("late", &root);
        elsewhere = &s.CreateObject("elsewhere");  // not under the animated object: bound
        player = &root.AddComponent<Animation>();
        player->clip = clip;
        // The path "elsewhere" names an object outside root, so the player is given its target
        // directly, before the clip starts and poses it.
        player->BindTarget("elsewhere", *elsewhere);
    });
    engine.LoadScene("t");
    // Posed at time 0 as soon as it starts.
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_FALSE(elsewhere->activeSelf());
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(child->transform().localScale().x, 4);  // 2 × 2
    EXPECT_FLOAT_EQ(child->transform().localScale().y, 2);
    // The scene's 10 degrees plus half of the track's 90.
    EXPECT_FLOAT_EQ(child->transform().localRotationZ(), 55);
    // Halfway from black to white gives 0.5 in each channel, even where the swatch had 0. Alpha is
    // the fade's 0.5 times the swatch's own 0.5.
    EXPECT_EQ(swatch->color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_TRUE(elsewhere->activeSelf());
    EXPECT_TRUE(late->activeSelf());  // untouched before its first key
    // Switching is written when the track's value changes, so code may switch between keys.
    flag->SetActive(false);
    // Clip time is now 0.7, past late's only key at 0.6 but with no new key for flag.
    engine.Step(0.2f);
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_FALSE(late->activeSelf());
    // Stopped, every driven value is back; switching stays as it was left.
    player->Stop();
    EXPECT_FLOAT_EQ(child->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(child->transform().localRotationZ(), 10);
    EXPECT_EQ(swatch->color, (Color{1, 0, 0, 0.5f}));
}
