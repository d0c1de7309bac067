/*
 * Drives the sound-effect service through its play methods and reads what reached the recording
 * audio output, so no sound device is involved. A test that needs extra objects must set
 * moreObjects before Load(), because the scene builder reads it while loading. Load() also runs
 * one frame, so sounds made by a Start or Update are already recorded when it returns. The
 * remaining tests cover which service holds the shared instance when two are alive or scenes
 * change.
 */
#include "run/SEmanager.h"

#include <gtest/gtest.h>

#include "RewardSceneFixture.h"

namespace {

using SEmanagerTest = RewardScene;

// Plays two effects from its Update, once.
struct TwoEffectsInOneFrame : engine::Component {
    // Keeps later frames from adding plays, so the recorded count stays two however many frames
    // run.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        SEmanager::instance->PlayjumpSE();
        SEmanager::instance->PlayDiaSE();
    }
};

// Plays the panel sound from its Start, as the game manager does at start-up.
struct PanelAtStart : engine::Component {
    void Start() override { SEmanager::instance->PlayPanelSE(); }
};

}  // namespace

TEST_F(SEmanagerTest, EachEffectPlaysItsClipOnceAtItsVolume) {
    Load();
    struct Case {
        void (SEmanager::*play)();
        const char* clip;
        float volume;
    };
    // The panel sound is the only one expected at half volume.
    const Case cases[] = {
        {&SEmanager::PlayPanelSE, "panelSE", 0.5f},
        {&SEmanager::PlayButtonSE, "buttonSE", 1},
        {&SEmanager::PlayjumpSE, "jumpSE", 1},
        {&SEmanager::PlayboxTouchSE, "boxTouchSE", 1},
        {&SEmanager::PlayboxDeadSE, "boxDeadSE", 1},
        {&SEmanager::PlayboxClearSE, "boxClearSE", 1},
        {&SEmanager::PlayDiaSE, "diaSE", 1},
        {&SEmanager::PlayLineLaserSE, "lineLaserSE", 1},
        {&SEmanager::PlayMatchBoxSE, "matchboxSE", 1},
        {&SEmanager::PlayItemsOnSE, "itmesOnSE", 1},
        {&SEmanager::PlayBonusLineSE, "bonuslineSE", 1},
        {&SEmanager::PlayDoubleBonusSE, "doublebonusSE", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Emptied for each case, so that entry 0 below belongs to this case and not to the one
        // before.
        audio.Clear();
        (SEmanager::instance->*c.play)();
        ASSERT_EQ(audio.Plays().size(), 1u);
        EXPECT_EQ(audio.Plays()[0].clipName, c.clip);
        EXPECT_FLOAT_EQ(audio.Plays()[0].volume, c.volume);
    }
}

TEST_F(SEmanagerTest, TwoEffectsInTheSameFrameBothSound) {
    moreObjects = [](engine::Scene& s) {
        s.CreateObject("player").AddComponent<TwoEffectsInOneFrame>();
    };
    Load();
    ASSERT_EQ(audio.Plays().size(), 2u);
    EXPECT_EQ(audio.Plays()[0].clipName, "jumpSE");
    EXPECT_EQ(audio.Plays()[1].clipName, "diaSE");
    // The frame-start hook stamps plays with the frame number, so equal stamps show that the
    // second effect neither waited a frame nor replaced the first.
    EXPECT_EQ(audio.Plays()[0].frame, audio.Plays()[1].frame);
}

TEST_F(SEmanagerTest, PlaysFromAnotherComponentsStartBeforeTheFirstFrame) {
    // The player object comes first in the scene, so its Start runs before anything of the
    // sound object's.
    game.RegisterScene("early", [](engine::Scene& s) {
        s.CreateObject("GameManager").AddComponent<PanelAtStart>();
        engine::GameObject& o = s.CreateObject("SEmanager");
        // The service is added before its AudioSource here, so it cannot count on finding the
        // source when it wakes.
        o.AddComponent<SEmanager>().panelSE = SoundLibrary::Clip("panelSE");
        o.AddComponent<engine::AudioSource>();
    });
    game.LoadScene("early");
    game.Step(kFrameSec);
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clipName, "panelSE");
    // The service must have registered itself by the time the first Step runs the other object's
    // Start, or the instance would still be null there.
    EXPECT_EQ(audio.Plays()[0].frame, 1);
}

TEST_F(SEmanagerTest, FindsAnAudioSourceAddedAfterIt) {
    Load();
    engine::GameObject& o = game.activeScene()->CreateObject("late");
    auto& late = o.AddComponent<SEmanager>();  // wakes at once, before the source exists
    late.jumpSE = SoundLibrary::Clip("jumpSE");
    // Establishes that nothing was found on waking, so the play below can succeed only if the
    // source is looked up again later.
    EXPECT_EQ(late.audioSource, nullptr);
    o.AddComponent<engine::AudioSource>();
    // Called on the object itself, since the instance still belongs to the scene's own service.
    late.PlayjumpSE();
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clipName, "jumpSE");
}

TEST_F(SEmanagerTest, AnUnsetClipPlaysNothing) {
    Load();
    se->boxDeadSE = nullptr;
    se->PlayboxDeadSE();
    // A sound that is set follows the unset one, to show that the service still works afterwards
    // and that the single entry is not the missing clip.
    se->PlayPanelSE();
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clipName, "panelSE");
}

TEST_F(SEmanagerTest, ASecondLiveServiceLeavesTheInstanceUnchanged) {
    SEmanager* second = nullptr;
    // Runs at the end of the scene build, when the fixture's own service already exists, so this
    // one is the latecomer.
    moreObjects = [&](engine::Scene& s) {
        engine::GameObject& o = s.CreateObject("SEmanager2");
        o.AddComponent<engine::AudioSource>();
        second = &o.AddComponent<SEmanager>();
    };
    Load();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SEmanager::instance, se);
}

TEST_F(SEmanagerTest, TheNextScenesServiceRegistersAfterAReload) {
    Load();
    SEmanager* first = se;
    EXPECT_EQ(SEmanager::instance, first);
    // Unloading must clear the instance, otherwise it would point to a destroyed service.
    game.LoadScene("empty");
    EXPECT_EQ(SEmanager::instance, nullptr);
    Load();
    ASSERT_NE(SEmanager::instance, nullptr);
    EXPECT_EQ(SEmanager::instance, se);
    EXPECT_EQ(SEmanager::instance,
              game.activeScene()->Find("SEmanager")->GetComponent<SEmanager>());
    // A direct reload, with no scene in between, registers the new one too.
    game.LoadScene("game");
    // Fails if the old service still held the instance when the new one woke, or cleared it after
    // the new one had registered. No frame has run yet.
    EXPECT_EQ(SEmanager::instance, se);
    SEmanager::instance->PlayjumpSE();
    EXPECT_EQ(audio.Plays().back().clipName, "jumpSE");
}
