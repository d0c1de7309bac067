/*
 * Checks which sample layouts AudioClip accepts, how it counts frames, when two clips share an
 * identity, and whether its WAV bytes are valid. The WAV test lets SDL parse the bytes, so the
 * encoder is judged by an independent reader.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

TEST(AudioClip, RejectsMalformedSampleLayouts) {
    struct Case {
        int channels;
        std::size_t samples;
    };
    // The first three fail on the channel count alone; the last has a valid count, but 3 samples
    // do not fill whole stereo frames.
    for (Case c : {Case{0, 4}, Case{3, 6}, Case{-1, 2}, Case{2, 3}}) {
        EXPECT_THROW(AudioClip("bad", c.channels, std::vector<std::int16_t>(c.samples)),
                     std::invalid_argument)
            << c.channels << " channels, " << c.samples << " samples";
    }
}

TEST(AudioClip, StereoFramesCountBothChannelsOnce) {
    const AudioClip clip("stereo", 2, std::vector<std::int16_t>(2 * 22050));
    EXPECT_EQ(clip.FrameCount(), 22050u);
    EXPECT_DOUBLE_EQ(clip.DurationSeconds(), 0.5);
    EXPECT_TRUE(AudioClip("none", 1, {}).Empty());
}

TEST(AudioClip, CopiesShareIdentityOtherClipsDoNot) {
    const AudioClip a("a", 1, {1, 2, 3});
    const AudioClip copy = a;
    // Equal name and samples are not enough: the Id follows the constructed clip, not its content.
    const AudioClip sameSamples("a", 1, {1, 2, 3});
    EXPECT_EQ(copy.Id(), a.Id());
    EXPECT_NE(sameSamples.Id(), a.Id());
}

class AudioClipWav : public testing::TestWithParam<int> {};

TEST_P(AudioClipWav, SdlReadsBackTheSameSamples) {
    const int channels = GetParam();
    std::vector<std::int16_t> samples;
    // The ramp starts at the lowest 16-bit value. Mono ends at 299 * 217 - 32768 = 32115; stereo
    // runs past 32767 and the cast wraps it.
    for (int i = 0; i < 300 * channels; ++i)
        samples.push_back(static_cast<std::int16_t>(i * 217 - 32768));
    const AudioClip clip("wav", channels, samples);
    const std::vector<std::uint8_t> wav = clip.EncodeWav();

    SDL_AudioSpec loaded{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close the stream itself, even when loading fails.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1,
                             &loaded, &data, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(loaded.freq, AudioClip::kSampleRate);
    EXPECT_EQ(loaded.format, AUDIO_S16LSB);
    EXPECT_EQ(loaded.channels, channels);
    // Must stop the test on a mismatch, because the memcpy below trusts length to fit the vector.
    ASSERT_EQ(length, samples.size() * sizeof(std::int16_t));
    std::vector<std::int16_t> back(samples.size());
    std::memcpy(back.data(), data, length);
    SDL_FreeWAV(data);
    EXPECT_EQ(back, samples);
}

INSTANTIATE_TEST_SUITE_P(MonoAndStereo, AudioClipWav, testing::Values(1, 2));

}  // namespace
}  // namespace engine
