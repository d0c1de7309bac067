/*
 * Keeps PCM samples in a shared block, filled either by the constructor or by a recipe on the
 * first Ready() call, and encodes them as WAV. Copies point at the same block, so one render
 * serves them all. The rendered flag is the hand-over between threads: it is set after the samples
 * are in place, and a reader that sees it set uses them without locking.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

// Relaxed order is enough because the ids only have to differ; they publish no other data.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first: 44100 (0xAC44) is written as the bytes 44 AC 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

void CheckChannels(const std::string& name, int channels) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("AudioClip '" + name + "': channels must be 1 or 2, not " +
                                    std::to_string(channels));
    }
}

// The channel count must already be checked, since zero would divide by zero here.
bool WholeFrames(const std::vector<std::int16_t>& samples, int channels) {
    return samples.size() % static_cast<std::size_t>(channels) == 0;
}

std::string PairsMessage(const std::string& name, std::size_t count) {
    return "AudioClip '" + name + "': stereo samples must come in pairs, got " +
           std::to_string(count);
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : m_name(std::move(name)),
      m_channels(channels),
      m_data(std::make_shared<Data>()),
      m_id(NextClipId()) {
    CheckChannels(m_name, channels);
    if (!WholeFrames(samples, channels))
        throw std::invalid_argument(PairsMessage(m_name, samples.size()));
    m_data->samples = std::move(samples);
    m_data->rendered = true;
}

AudioClip::AudioClip(std::string name, int channels)
    : m_name(std::move(name)),
      m_channels(channels),
      m_data(std::make_shared<Data>()),
      m_id(NextClipId()) {
    CheckChannels(m_name, channels);
}

AudioClip AudioClip::Deferred(std::string name, int channels, Render render) {
    AudioClip clip(std::move(name), channels);
    clip.m_data->render = std::move(render);
    return clip;
}

bool AudioClip::Rendered() const {
    return m_data->rendered.load(std::memory_order_acquire);
}

const std::vector<std::int16_t>& AudioClip::Ready() const {
    Data& d = *m_data;
    if (d.rendered.load(std::memory_order_acquire)) return d.samples;
    // Threads arriving during a render wait for it. If the recipe or the size check throws, the
    // once flag stays unset and the next call renders again.
    std::call_once(d.once, [&] {
        std::vector<std::int16_t> samples = d.render();
        if (!WholeFrames(samples, m_channels))
            throw std::logic_error(PairsMessage(m_name, samples.size()));
        d.samples = std::move(samples);
        // Pairs with the acquire loads, so a thread that sees true also sees the finished samples.
        d.rendered.store(true, std::memory_order_release);
    });
    return d.samples;
}

std::vector<std::uint8_t> AudioClip::EncodeWav() const {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto channels = static_cast<std::uint32_t>(m_channels);
    const std::vector<std::int16_t>& samples = Ready();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 mono
    // samples are 200 data bytes, so 236 is written.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * channels * kBytesPerSample);
    PutU16(out, channels * kBytesPerSample);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace engine
