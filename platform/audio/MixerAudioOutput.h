#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

/// Sound effects through SDL2_mixer: opens the device at 44100 Hz stereo, 16-bit, and plays each
/// one-shot on a free mixer channel. When every channel is busy the one started longest ago is
/// cut and reused, so a new effect always sounds.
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
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int PickChannel() const;

    bool m_open = false;
    bool m_playErrorReported = false;
    std::unordered_map<std::uint64_t, Mix_Chunk*> m_chunks;  // nullptr: the clip failed to convert
    std::vector<std::uint64_t> m_startedAt;  // per channel: play number of its last start
    std::uint64_t m_playCount = 0;
};

}  // namespace engine
