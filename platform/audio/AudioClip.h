#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound effect's samples: 16-bit signed PCM at 44100 Hz, mono or stereo (interleaved L, R).
/// Immutable once made; a copy holds the same samples and shares the Id(). A clip may also be
/// made from a recipe that renders its samples the first time anything asks for them (from any
/// thread, once), so a scene can hold every effect without paying for one it never plays.
/// The clip carries no mixer state: an output turns it into whatever its device needs and
/// caches that under Id() (MixerAudioOutput keeps one Mix_Chunk per Id).
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    /// Makes a clip. Throws std::invalid_argument when channels is not 1 or 2, or when the
    /// sample count is not a whole number of frames. An empty sample list is allowed and plays
    /// nothing.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
    /// A clip that renders its samples with `render` on first use: Samples, FrameCount,
    /// DurationSeconds, Empty and EncodeWav wait for it. The rendered samples must be a whole
    /// number of frames (std::logic_error otherwise, at that first use).
    using Render = std::function<std::vector<std::int16_t>()>;
    static AudioClip Deferred(std::string name, int channels, Render render);

    /// The clip's name, as the scene knows it ("jumpSE").
    const std::string& Name() const { return m_name; }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return m_channels; }
    /// All samples, interleaved when stereo.
    std::span<const std::int16_t> Samples() const { return Ready(); }
    /// Number of sample frames (samples per channel).
    std::size_t FrameCount() const { return Ready().size() / static_cast<std::size_t>(m_channels); }
    /// Whether the samples are there already (made with them, or rendered since).
    bool Rendered() const;
    /// Length in seconds.
    double DurationSeconds() const { return static_cast<double>(FrameCount()) / kSampleRate; }
    /// True when the clip has no samples; playing it must sound nothing.
    bool Empty() const { return Ready().empty(); }
    /// Identity of these samples, unique in the process and shared by copies; outputs key their
    /// converted buffers by it.
    std::uint64_t Id() const { return m_id; }

    /// The clip as a complete RIFF/WAVE file (PCM, little-endian), for the mixer's loader and for
    /// writing files a person can listen to. Allocates; not for use inside a frame.
    std::vector<std::uint8_t> EncodeWav() const;

  private:
    AudioClip(std::string name, int channels);

    // Shared by copies: the samples, rendered once on first use when a recipe was given.
    struct Data {
        Render render;
        std::once_flag once;
        std::atomic<bool> rendered{false};
        std::vector<std::int16_t> samples;
    };
    const std::vector<std::int16_t>& Ready() const;

    std::string m_name;
    int m_channels;
    std::shared_ptr<Data> m_data;
    std::uint64_t m_id;
};

}  // namespace engine
