/*
 * Checks the log that RecordingAudioOutput keeps in place of sounding anything: clip name,
 * effective volume, frame and a running sequence number for each play. Tests call PlayOneShot with
 * tiny clips and compare Plays() afterwards.
 */
#include "platform/audio/RecordingAudioOutput.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

class RecordingAudioOutputTest : public testing::Test {
  protected:
    RecordingAudioOutput m_output;
    const AudioClip m_panel{"panelSE", 1, {0, 10, 0}};
    const AudioClip m_jump{"jumpSE", 1, {0, 20, 0}};
};

TEST_F(RecordingAudioOutputTest, KeepsOverlappingPlaysInCallOrder) {
    // The recorder does not count frames itself: the number given here stays on each play until
    // the next SetFrame.
    m_output.SetFrame(7);
    m_output.PlayOneShot(m_panel, 0.5f);
    m_output.PlayOneShot(m_jump, 1.0f);
    m_output.PlayOneShot(m_panel, 0.5f);
    m_output.SetFrame(8);
    m_output.PlayOneShot(m_jump, 0.25f);

    const auto& plays = m_output.Plays();
    // Must hold before the loop, which indexes the expected array by the number of plays.
    ASSERT_EQ(plays.size(), 4u);
    const struct {
        const char* name;
        float volume;
        std::int64_t frame;
    } expected[] = {
        {"panelSE", 0.5f, 7}, {"jumpSE", 1.0f, 7}, {"panelSE", 0.5f, 7}, {"jumpSE", 0.25f, 8}};
    for (std::size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].clipName, expected[i].name);
        EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume);
        EXPECT_EQ(plays[i].frame, expected[i].frame);
        EXPECT_EQ(plays[i].sequence, i);
    }
}

TEST_F(RecordingAudioOutputTest, RecordsTheVolumeTheMixerWouldUse) {
    // Volumes are held to 0..1: -1 becomes 0 and 2 becomes 1. NaN fails every comparison and would
    // slip through a plain clamp, so it needs its own way to 0.
    for (float asked : {-1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        m_output.PlayOneShot(m_jump, asked);
    }
    ASSERT_EQ(m_output.Plays().size(), 3u);
    EXPECT_EQ(m_output.Plays()[0].volume, 0.0f);
    EXPECT_EQ(m_output.Plays()[1].volume, 1.0f);
    EXPECT_EQ(m_output.Plays()[2].volume, 0.0f);
}

TEST_F(RecordingAudioOutputTest, EmptyClipSoundsNothing) {
    m_output.PlayOneShot(AudioClip("empty", 1, {}), 1.0f);
    EXPECT_TRUE(m_output.Plays().empty());
}

TEST_F(RecordingAudioOutputTest, ClearForgetsPlaysButSequenceGoesOn) {
    m_output.PlayOneShot(m_jump, 1.0f);
    m_output.Clear();
    m_output.PlayOneShot(m_panel, 1.0f);
    ASSERT_EQ(m_output.Plays().size(), 1u);
    EXPECT_EQ(m_output.Plays()[0].clipName, "panelSE");
    // The forgotten play took number 0, so this one is 1 although it stands first in the log;
    // numbers stay unique across Clear().
    EXPECT_EQ(m_output.Plays()[0].sequence, 1u);
}

}  // namespace
}  // namespace engine
