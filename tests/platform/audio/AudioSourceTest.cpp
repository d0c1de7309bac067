/*
 * Plays a clip through an AudioSource on a scene object and reads what reached the recorder
 * installed as the static current output. The members build on each other in declaration order:
 * the scene makes the object, which makes the source.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Scene.h"

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Audio::SetOutput(&audio); }
    // The static output must not keep pointing at the fixture's recorder once that is destroyed.
    void TearDown() override { engine::Audio::SetOutput(nullptr); }

    engine::RecordingAudioOutput audio;
    engine::AudioClip clip{"beep", 1, {0, 1000, -1000, 0}};
    engine::Scene scene{"test"};
    engine::GameObject& object = scene.CreateObject("speaker");
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
};

}  // namespace

TEST_F(AudioSourceTest, OneShotsGoToTheCurrentOutputAndOverlap) {
    source.PlayOneShot(&clip, 0.25f);
    source.PlayOneShot(&clip);
    ASSERT_EQ(audio.Plays().size(), 2u);
    EXPECT_EQ(audio.Plays()[0].clipName, "beep");
    EXPECT_FLOAT_EQ(audio.Plays()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(audio.Plays()[1].volume, 1.0f);
}

TEST_F(AudioSourceTest, PlaysNothingWithoutAClipOrWhenOff) {
    source.PlayOneShot(nullptr);
    source.SetEnabled(false);
    source.PlayOneShot(&clip);
    source.SetEnabled(true);
    // The source is enabled again first, so only the inactive object can hold this play back.
    object.SetActive(false);
    source.PlayOneShot(&clip);
    EXPECT_TRUE(audio.Plays().empty());
    object.SetActive(true);
    source.PlayOneShot(&clip);
    EXPECT_EQ(audio.Plays().size(), 1u);
}
