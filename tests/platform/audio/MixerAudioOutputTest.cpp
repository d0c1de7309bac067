/*
 * Runs MixerAudioOutput with no device, with unusable drivers, without its library and with SDL's
 * disk driver. Playing sounds are judged in two ways: by asking SDL_mixer which chunks its
 * channels hold, and by reading the peak from the file the device wrote. Tests that read the file
 * first end the output's life in an inner block, so that the device is closed by then. Driver
 * choice goes through environment variables, which must be set before Open().
 */
#include "platform/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "platform/audio/Limiter.h"
#include "platform/audio/SoundSynth.h"

namespace engine {
namespace {

// Each test picks its audio driver; the one the test runner set is put back afterwards.
class MixerAudioOutputTest : public testing::Test {
  protected:
    void SetUp() override {
        // Copied into a string because later setenv calls may invalidate getenv's pointer.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) m_savedDriver = driver;
    }
    void TearDown() override {
        if (m_savedDriver) {
            setenv("SDL_AUDIODRIVER", m_savedDriver->c_str(), 1);
        } else {
            // A variable that was unset at the start is removed again, not left as an empty
            // string.
            unsetenv("SDL_AUDIODRIVER");
        }
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(m_diskFile);
    }

    // SDL's "disk" driver writes the mixed stream to a file: a real device that needs no hardware.
    void UseDiskDriver() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_diskFile.c_str(), 1);
    }

    // Mono 440 Hz sine; amplitude is in 16-bit steps, so 20000 peaks at about 0.61 of full scale.
    static AudioClip Tone(const char* name, double seconds, std::int16_t amplitude) {
        std::vector<std::int16_t> samples(
            static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(
                amplitude * std::sin(i * 2.0 * std::numbers::pi * 440.0 / AudioClip::kSampleRate));
        }
        return AudioClip(name, 1, std::move(samples));
    }

    // WrittenPeak and DeviceBytes count on this layout. The 1 from Mix_QuerySpec means the device
    // is open exactly once. An ASSERT here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    static void ExpectStereoFloat() {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        ASSERT_EQ(format, AUDIO_F32SYS);
        ASSERT_EQ(channels, 2);
    }

    // The loudest sample the device was given, in full-scale units.
    float WrittenPeak() const {
        std::ifstream in(m_diskFile, std::ios::binary);
        float peak = 0;
        // A missing or empty file would give peak 0 and satisfy an upper bound, so the count is
        // checked as well.
        std::size_t count = 0;
        for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s); ++count)
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(count, 0u) << "the device was given nothing";
        return peak;
    }

    // The byte lengths of the chunks sounding on the first two channels.
    static std::set<Uint32> SoundingLengths() {
        // A set ignores which channel holds which chunk, but merges equal lengths; tests must use
        // clips of different lengths.
        std::set<Uint32> lengths;
        for (int channel = 0; channel < 2; ++channel) {
            // A channel can still name its last chunk after it ended, so it is asked first whether
            // it plays.
            if (Mix_Playing(channel)) lengths.insert(Mix_GetChunk(channel)->alen);
        }
        return lengths;
    }
    // A clip's length on the stereo float device.
    static Uint32 DeviceBytes(const AudioClip& clip) {
        // Two floats a frame: 3.0 s at 44100 Hz is 132300 frames, or 1058400 bytes. Holds while
        // the device runs at the clip's rate.
        return static_cast<Uint32>(clip.FrameCount() * 2 * sizeof(float));
    }

    static void WaitUntilQuiet() {
        // Channel -1 counts all playing channels. The wait gives up after 2000 * 5 ms, about 10
        // seconds, so a stuck mixer fails the test instead of hanging it.
        for (int i = 0; i < 2000 && Mix_Playing(-1) > 0; ++i) SDL_Delay(5);
        ASSERT_EQ(Mix_Playing(-1), 0) << "the mixer never finished playing";
    }

    std::optional<std::string> m_savedDriver;
    // The process id keeps test processes running side by side from sharing a file.
    std::filesystem::path m_diskFile = std::filesystem::temp_directory_path() /
                                       ("audio_tests_disk_" + std::to_string(getpid()) + ".raw");
};

TEST_F(MixerAudioOutputTest, SilentFlagTouchesNoDeviceAndSaysNothing) {
    testing::internal::CaptureStderr();
    {
        MixerAudioOutput output(/*silent=*/true);
        output.Open();
        EXPECT_TRUE(output.IsSilent());
        output.PlayOneShot(SoundSynth::Make("jumpSE"), 1.0f);
    }
    // Read after the block, so anything printed by the destructor would count too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MixerAudioOutputTest, UnusableDriverGoesSilentWithOneLine) {
    // SDL itself would accept "dummy", so the output has to turn it down; the capitals check that
    // case does not matter, and the last name makes SDL fail.
    for (const char* driver : {"dummy", "DUMMY", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        {
            MixerAudioOutput output;
            output.Open();
            EXPECT_TRUE(output.IsSilent());
            output.PlayOneShot(SoundSynth::Make("panelSE"), 0.5f);
            output.PlayOneShot(SoundSynth::Make("boxDeadSE"), 1.0f);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // Opening and two plays together may print one line only, so a failure is not reported
        // again for each sound.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("sound effects are off"), std::string::npos) << said;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

TEST_F(MixerAudioOutputTest, MissingLibraryGoesSilentWithOneLineNamingIt) {
    // A usable driver leaves the library's name as the only reason to go silent.
    UseDiskDriver();
    testing::internal::CaptureStderr();
    {
        MixerAudioOutput output(false, MixerAudioOutput::kDefaultChannels,
                                "libSDL2_mixer-none.so.0");
        // Asked for before Open(), so this play is waiting when the library turns out to be
        // missing and must be dropped quietly.
        output.PlayOneShot(SoundSynth::Make("panelSE"), 1.0f);
        output.Open();
        EXPECT_TRUE(output.IsSilent());
        output.PlayOneShot(SoundSynth::Make("jumpSE"), 1.0f);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("libSDL2_mixer-none.so.0"), std::string::npos) << said;
    EXPECT_NE(said.find("sound effects are off"), std::string::npos) << said;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Sounds asked for before the device is ready start once it is: the newest ones, as many as
// there are channels, at their own volume scales.
TEST_F(MixerAudioOutputTest, SoundsAskedForBeforeTheDeviceIsReadyStartWhenItIs) {
    UseDiskDriver();
    // The lengths tell the clips apart by byte count, and about three seconds keeps them sounding
    // until they are checked.
    const AudioClip clips[] = {Tone("a", 3.0, 1000), Tone("b", 3.1, 1000), Tone("c", 3.2, 1000)};
    {
        MixerAudioOutput output(false, 2);
        for (const AudioClip& clip : clips) output.PlayOneShot(clip, 1.0f);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device opened before Open()";
        output.Open();
        ASSERT_TRUE(output.WaitUntilOpen());
        // Three requests for two channels: "a", the oldest, is dropped.
        EXPECT_EQ(SoundingLengths(), (std::set{DeviceBytes(clips[1]), DeviceBytes(clips[2])}));
    }
    // The peak read below must come from the second run alone.
    std::filesystem::remove(m_diskFile);
    const AudioClip tone = Tone("tone", 0.1, 20000);
    {
        MixerAudioOutput output;
        output.PlayOneShot(tone, 0.5f);
        output.Open();
        ASSERT_TRUE(output.WaitUntilOpen());
        ASSERT_NO_FATAL_FAILURE(WaitUntilQuiet());
    }
    // 20000 at scale 0.5 is 10000 of 32768, about 0.305. A lost scale would give 0.61, and one
    // applied twice 0.153.
    EXPECT_NEAR(WrittenPeak(), 10000.0f / 32768.0f, 0.003f);
}

TEST_F(MixerAudioOutputTest, PlaysTheClipAtItsVolumeScale) {
    UseDiskDriver();
    const AudioClip clip = Tone("tone", 0.1, 20000);
    {
        MixerAudioOutput output;
        output.Open();
        ASSERT_FALSE(output.IsSilent());
        ASSERT_NO_FATAL_FAILURE(ExpectStereoFloat());
        output.PlayOneShot(clip, 0.5f);
        // A clip without samples must neither fail nor keep the mixer from going quiet.
        output.PlayOneShot(AudioClip("empty", 1, {}), 1.0f);
        ASSERT_NO_FATAL_FAILURE(WaitUntilQuiet());
    }
    EXPECT_NEAR(WrittenPeak(), 10000.0f / 32768.0f, 0.003f);
}

// Every effect at once, each at its own -6 dBFS: the sum would reach several times full scale;
// the mix stays at or under the limiter's ceiling, while a lone effect keeps its level.
TEST_F(MixerAudioOutputTest, TwelveEffectsAtOnceNeverClip) {
    UseDiskDriver();
    std::vector<AudioClip> clips;
    for (std::string_view name : SoundSynth::Names()) clips.push_back(SoundSynth::Make(name));
    ASSERT_EQ(clips.size(), 12u);
    {
        MixerAudioOutput output;
        output.Open();
        ASSERT_FALSE(output.IsSilent());
        ASSERT_NO_FATAL_FAILURE(ExpectStereoFloat());
        for (const AudioClip& clip : clips) output.PlayOneShot(clip, 1.0f);
        ASSERT_NO_FATAL_FAILURE(WaitUntilQuiet());
    }
    const float peak = WrittenPeak();
    std::printf("twelve effects at once: peak %.2f dBFS\n", 20.0 * std::log10(peak));
    // The small margin allows for float rounding only.
    EXPECT_LE(peak, Limiter::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.5f) << "the effects hardly sounded";

    // The lone effect needs a file of its own, or the loud mix could supply the peak.
    std::filesystem::remove(m_diskFile);
    {
        MixerAudioOutput output;
        output.Open();
        output.PlayOneShot(SoundSynth::Make("jumpSE"), 1.0f);
        ASSERT_TRUE(output.WaitUntilOpen());
        ASSERT_NO_FATAL_FAILURE(WaitUntilQuiet());
    }
    // Turns decibels into a linear level: -6 dBFS is about 0.501.
    EXPECT_NEAR(WrittenPeak(), std::pow(10.0f, SoundSynth::kPeakDbfs / 20.0f), 0.01f);
}

TEST_F(MixerAudioOutputTest, FullMixerCutsTheOldestSound) {
    UseDiskDriver();
    const AudioClip clips[] = {Tone("a", 3.0, 1000), Tone("b", 3.1, 1000), Tone("c", 3.2, 1000),
                               Tone("d", 3.3, 1000)};
    // No inner block here: the test looks only at the channels, never at the file.
    MixerAudioOutput output(false, 2);
    output.Open();
    ASSERT_FALSE(output.IsSilent());
    ASSERT_NO_FATAL_FAILURE(ExpectStereoFloat());

    output.PlayOneShot(clips[0], 1.0f);
    output.PlayOneShot(clips[1], 1.0f);
    output.PlayOneShot(clips[2], 1.0f);
    EXPECT_EQ(SoundingLengths(), (std::set{DeviceBytes(clips[1]), DeviceBytes(clips[2])}));
    // With "c" on the channel "a" had, the oldest is now "b". Cutting the same channel every time
    // would leave "b" and "d" instead.
    output.PlayOneShot(clips[3], 1.0f);
    EXPECT_EQ(SoundingLengths(), (std::set{DeviceBytes(clips[2]), DeviceBytes(clips[3])}));
}

}  // namespace
}  // namespace engine
