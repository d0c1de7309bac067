#include "platform/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : m_name(std::move(name)),
      m_channels(channels),
      m_samples(std::move(samples)),
      m_id(NextClipId()) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("AudioClip '" + m_name + "': channels must be 1 or 2, not " +
                                    std::to_string(channels));
    }
    if (m_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("AudioClip '" + m_name +
                                    "': stereo samples must come in pairs, got " +
                                    std::to_string(m_samples.size()));
    }
}

std::vector<std::uint8_t> AudioClip::EncodeWav() const {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto channels = static_cast<std::uint32_t>(m_channels);
    const auto dataBytes = static_cast<std::uint32_t>(m_samples.size() * kBytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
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
    for (std::int16_t sample : m_samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace engine
