#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Limiter.h"

struct Mix_Chunk;

namespace engine {

/// Sound effects through SDL2_mixer: opens the device at 44100 Hz stereo in 32-bit float and plays
/// each one-shot on a free mixer channel. When every channel is busy the one started longest ago
/// is cut and reused, so a new effect always sounds.
///
/// Headroom: the channels are summed in float, where nothing clips, and the sum goes through a
/// Limiter before it leaves for the device, so any number of effects at once stays at or under
/// -1 dBFS while a lone effect keeps its own level.
///
/// When the device cannot be used (no device, the dummy driver asked for, any open failure) the
/// output goes silent: it prints one line on stderr and PlayOneShot does nothing. It never throws.
///
/// Each clip is converted to the device's format on its first play and kept as a Mix_Chunk,
/// keyed by AudioClip::Id(), until the output is destroyed; a clip may die before the output.
/// SDL_mixer's device is global: keep one MixerAudioOutput per process. Main thread only.
class MixerAudioOutput : public AudioOutput {
  public:
    static constexpr int kDefaultChannels = 16;

    /// Opens the device, unless `silent` is true: then nothing of SDL is touched and nothing is
    /// printed (headless runs). `channels` is how many effects can sound at once.
    explicit MixerAudioOutput(bool silent = false, int channels = kDefaultChannels);
    /// Stops every sound, frees the converted clips and closes the device.
    ~MixerAudioOutput() override;

    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    /// Starts the clip on a free channel (or the oldest busy one) at volumeScale of its level.
    /// The first play of a clip allocates its converted copy; later plays allocate nothing.
    void PlayOneShot(const AudioClip& clip, float volumeScale) override;

    /// True when nothing will ever sound: asked silent, or the device could not be opened.
    bool IsSilent() const { return !m_open; }

  private:
    bool Open(int channels);
    /// SDL_mixer's post-mix hook, on the audio thread: the limiter over the whole mix.
    static void LimitMix(void* self, std::uint8_t* stream, int bytes);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int PickChannel() const;

    bool m_open = false;
    int m_deviceChannels = 2;
    std::unique_ptr<Limiter> m_limiter;  // touched by the audio thread only, once installed
    bool m_playErrorReported = false;
    std::unordered_map<std::uint64_t, Mix_Chunk*> m_chunks;  // nullptr: the clip failed to convert
    std::vector<std::uint64_t> m_startedAt;  // per channel: play number of its last start
    std::uint64_t m_playCount = 0;
};

}  // namespace engine
