#include "platform/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

void ReportSilent(const char* reason, const char* detail) {
    std::fprintf(stderr, "audio: %s%s%s; sound effects are off\n", reason, detail ? ": " : "",
                 detail ? detail : "");
}

}  // namespace

MixerAudioOutput::MixerAudioOutput(bool silent, int channels) {
    if (!silent) m_open = Open(channels);
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!m_open) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_chunks) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioOutput::Open(int channels) {
    // The dummy driver would "open" and swallow everything; treat it as the headless request it is.
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (driver != nullptr && SDL_strcasecmp(driver, "dummy") == 0) {
        ReportSilent("the dummy audio driver was asked for", nullptr);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilent("no audio device", SDL_GetError());
        return false;
    }
    // Float, so the channels' sum never clips before the limiter has seen it; SDL_mixer keeps
    // the format it was given and converts to the hardware's after the post-mix.
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_F32SYS, 2, 1024) != 0) {
        ReportSilent("cannot open the audio device", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = AudioClip::kSampleRate;
    Uint16 format = AUDIO_F32SYS;
    Mix_QuerySpec(&frequency, &format, &m_deviceChannels);
    if (format == AUDIO_F32SYS && m_deviceChannels > 0) {
        m_limiter = std::make_unique<Limiter>(frequency);
        Mix_SetPostMix(&MixerAudioOutput::LimitMix, this);
    }
    const int allocated = Mix_AllocateChannels(channels > 0 ? channels : kDefaultChannels);
    m_startedAt.assign(static_cast<std::size_t>(allocated), 0);
    return true;
}

void MixerAudioOutput::LimitMix(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<MixerAudioOutput*>(self);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) /
                               static_cast<std::size_t>(output.m_deviceChannels);
    output.m_limiter->Process(reinterpret_cast<float*>(stream), frames, output.m_deviceChannels);
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const AudioClip& clip) {
    if (auto found = m_chunks.find(clip.Id()); found != m_chunks.end()) return found->second;
    // The WAV loader converts to whatever format the device actually opened with.
    const std::vector<std::uint8_t> wav = clip.EncodeWav();
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) {
        std::fprintf(stderr, "audio: cannot prepare clip '%s' (%s); it will not sound\n",
                     clip.Name().c_str(), Mix_GetError());
    }
    m_chunks.emplace(clip.Id(), chunk);
    return chunk;
}

int MixerAudioOutput::PickChannel() const {
    int oldest = 0;
    for (int channel = 0; channel < static_cast<int>(m_startedAt.size()); ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
        if (m_startedAt[channel] < m_startedAt[oldest]) oldest = channel;
    }
    return oldest;
}

void MixerAudioOutput::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!m_open || clip.Empty() || m_startedAt.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;

    const int channel = PickChannel();
    Mix_Volume(channel, static_cast<int>(std::lround(ClampVolume(volumeScale) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        if (!m_playErrorReported) {
            std::fprintf(stderr, "audio: cannot play '%s' (%s)\n", clip.Name().c_str(),
                         Mix_GetError());
            m_playErrorReported = true;
        }
        return;
    }
    m_startedAt[static_cast<std::size_t>(channel)] = ++m_playCount;
}

}  // namespace engine
