/*
 * Switches the static current output between none and two recorders, and checks that a play
 * reaches only the one installed at the time of the call.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioOutput.h"

namespace engine {
namespace {

class AudioCurrentOutput : public testing::Test {
  protected:
    // Runs even after a fatal assertion, so no output carries over into the next test.
    void TearDown() override { Audio::SetOutput(nullptr); }
    const AudioClip m_clip{"clip", 1, {0, 100, 0}};
};

TEST_F(AudioCurrentOutput, PlaysGoNowhereWithoutAnOutput) {
    // Passes by not crashing: Output() must return something callable even with nothing installed.
    Audio::SetOutput(nullptr);
    Audio::PlayOneShot(m_clip);
    Audio::Output().PlayOneShot(m_clip, 1.0f);
}

TEST_F(AudioCurrentOutput, PlaysReachTheOutputOnlyWhileItIsCurrent) {
    RecordingAudioOutput first;
    RecordingAudioOutput second;
    Audio::SetOutput(&first);
    Audio::PlayOneShot(m_clip, 0.5f);
    Audio::SetOutput(&second);
    Audio::Output().PlayOneShot(m_clip, 1.0f);
    Audio::SetOutput(nullptr);
    Audio::PlayOneShot(m_clip);

    ASSERT_EQ(first.Plays().size(), 1u);
    EXPECT_FLOAT_EQ(first.Plays()[0].volume, 0.5f);
    ASSERT_EQ(second.Plays().size(), 1u);
    EXPECT_FLOAT_EQ(second.Plays()[0].volume, 1.0f);
}

}  // namespace
}  // namespace engine
