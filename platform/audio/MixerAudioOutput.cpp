/*
 * Takes one-shots through a small state machine: they are queued while the device is closed or
 * opening, go to a mixer channel once it is open, and are dropped when the output is silent.
 * Open() starts a thread that opens the device and then plays the queue; the destructor joins it
 * before tearing anything down. The mutex guards the state and the queue between that thread and
 * the caller. The audio thread takes no lock here: its hook only runs the limiter, which is made
 * before the hook is installed.
 */
#include "platform/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/engine/SharedLibrary.h"

namespace engine {

// The SDL2_mixer functions this output calls, bound from the library when it opens.
#define PLINKROW_MIXER_FUNCTIONS(X) \
    X(Mix_OpenAudio)                \
    X(Mix_CloseAudio)               \
    X(Mix_QuerySpec)                \
    X(Mix_SetPostMix)               \
    X(Mix_AllocateChannels)         \
    X(Mix_LoadWAV_RW)               \
    X(Mix_FreeChunk)                \
    X(Mix_Playing)                  \
    X(Mix_Volume)                   \
    X(Mix_PlayChannel)              \
    X(Mix_HaltChannel)

// Each pointer takes its type from SDL_mixer's own declaration, so a new call only needs a new
// entry in the list above.
struct MixerAudioOutput::Api {
#define PLINKROW_DECLARE(name) decltype(&::name) name = nullptr;
    PLINKROW_MIXER_FUNCTIONS(PLINKROW_DECLARE)
#undef PLINKROW_DECLARE

    explicit Api(SharedLibrary& library) {
#define PLINKROW_BIND(name) library.Bind(name, #name);
        PLINKROW_MIXER_FUNCTIONS(PLINKROW_BIND)
#undef PLINKROW_BIND
    }
};

#undef PLINKROW_MIXER_FUNCTIONS

namespace {

void ReportSilent(const char* reason, const char* detail) {
    std::fprintf(stderr, "audio: %s%s%s; sound effects are off\n", reason, detail ? ": " : "",
                 detail ? detail : "");
}

}  // namespace

// A count of zero or less falls back to the default, so the queue limit is at least 1.
MixerAudioOutput::MixerAudioOutput(bool silent, int channels, std::string library)
    : m_channelsWanted(channels > 0 ? channels : kDefaultChannels),
      m_libraryName(std::move(library)) {
    if (silent) m_state = State::Silent;
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!WaitUntilOpen()) return;
    // The hook goes first, as it uses the limiter, and channels are halted before their chunks are
    // freed, so nothing still playing reads freed samples.
    m_api->Mix_SetPostMix(nullptr, nullptr);
    m_api->Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_chunks) {
        if (chunk != nullptr) m_api->Mix_FreeChunk(chunk);
    }
    m_api->Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::Open() {
    std::lock_guard lock(m_mutex);
    if (m_state != State::Closed) return;
    // The dummy driver would "open" and swallow everything; treat it as the headless request it
    // is, without loading anything.
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (driver != nullptr && SDL_strcasecmp(driver, "dummy") == 0) {
        ReportSilent("the dummy audio driver was asked for", nullptr);
        m_state = State::Silent;
        m_kept.clear();
        return;
    }
    m_state = State::Opening;
    m_opener = std::thread([this] {
        // Runs without the mutex, so plays made meanwhile are queued instead of blocking the
        // caller.
        const bool open = OpenDevice();
        std::lock_guard done(m_mutex);
        m_state = open ? State::Open : State::Silent;
        if (open) {
            // The mutex is still held, so a new play cannot overtake the kept ones, which start in
            // the order they were asked for.
            for (const Kept& kept : m_kept) PlayNow(kept.clip, kept.volumeScale);
        }
        m_kept.clear();
    });
}

bool MixerAudioOutput::WaitUntilOpen() {
    // Joined before locking: the opening thread needs the same mutex to finish, so waiting with it
    // held would deadlock. After the first join the thread is no longer joinable and later calls
    // only read the state.
    if (m_opener.joinable()) m_opener.join();
    std::lock_guard lock(m_mutex);
    return m_state == State::Open;
}

bool MixerAudioOutput::OpenDevice() {
    m_library = std::make_unique<SharedLibrary>(m_libraryName);
    m_api = std::make_unique<Api>(*m_library);
    if (!m_library->ok()) {
        ReportSilent("no sound library", m_library->error().c_str());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilent("no audio device", SDL_GetError());
        return false;
    }
    // Float, so the channels' sum never clips before the limiter has seen it; SDL_mixer keeps
    // the format it was given and converts to the hardware's after the post-mix.
    if (m_api->Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_F32SYS, 2, 1024) != 0) {
        ReportSilent("cannot open the audio device", Mix_GetError());
        // Undoes the successful SDL start above, because the destructor skips its clean-up unless
        // the state is Open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = AudioClip::kSampleRate;
    Uint16 format = AUDIO_F32SYS;
    m_api->Mix_QuerySpec(&frequency, &format, &m_deviceChannels);
    // The hook reads the stream as floats and divides by the channel count, so it is installed
    // only when both hold.
    if (format == AUDIO_F32SYS && m_deviceChannels > 0) {
        m_limiter = std::make_unique<Limiter>(frequency);
        m_api->Mix_SetPostMix(&MixerAudioOutput::LimitMix, this);
    }
    const int allocated = m_api->Mix_AllocateChannels(m_channelsWanted);
    // Zero marks a channel not started yet; real play numbers begin at 1.
    m_startedAt.assign(static_cast<std::size_t>(allocated), 0);
    return true;
}

void MixerAudioOutput::LimitMix(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<MixerAudioOutput*>(self);
    // Bytes to frames: 8192 bytes of stereo float are 8192 / 4 / 2 = 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) /
                               static_cast<std::size_t>(output.m_deviceChannels);
    output.m_limiter->Process(reinterpret_cast<float*>(stream), frames, output.m_deviceChannels);
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const AudioClip& clip) {
    if (auto found = m_chunks.find(clip.Id()); found != m_chunks.end()) return found->second;
    // The WAV loader converts to whatever format the device actually opened with.
    const std::vector<std::uint8_t> wav = clip.EncodeWav();
    // The final 1 makes the loader close the stream. The chunk holds its own converted samples, so
    // the WAV bytes may go when this method returns.
    Mix_Chunk* chunk =
        m_api->Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) {
        std::fprintf(stderr, "audio: cannot prepare clip '%s' (%s); it will not sound\n",
                     clip.Name().c_str(), Mix_GetError());
    }
    // A failed conversion is stored as nullptr too, so it is reported once per clip and not tried
    // again.
    m_chunks.emplace(clip.Id(), chunk);
    return chunk;
}

// The first idle channel wins. With all busy and start numbers 5, 3, 4, channel 1 is returned and
// its sound gets cut.
int MixerAudioOutput::PickChannel() const {
    int oldest = 0;
    for (int channel = 0; channel < static_cast<int>(m_startedAt.size()); ++channel) {
        if (m_api->Mix_Playing(channel) == 0) return channel;
        if (m_startedAt[channel] < m_startedAt[oldest]) oldest = channel;
    }
    return oldest;
}

void MixerAudioOutput::PlayOneShot(const AudioClip& clip, float volumeScale) {
    std::lock_guard lock(m_mutex);
    switch (m_state) {
        case State::Silent:
            return;
        case State::Closed:
        case State::Opening:
            // Kept until the device is ready; a full mixer would cut the oldest anyway.
            if (static_cast<int>(m_kept.size()) == m_channelsWanted) m_kept.pop_front();
            m_kept.push_back({clip, volumeScale});
            return;
        case State::Open:
            PlayNow(clip, volumeScale);
            return;
    }
}

void MixerAudioOutput::PlayNow(const AudioClip& clip, float volumeScale) {
    // With no channels allocated, PickChannel would have no valid index to give.
    if (clip.Empty() || m_startedAt.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;

    const int channel = PickChannel();
    // Set before the start, so the clip does not begin at the level left by the channel's last
    // play. A scale of 0.5 becomes 64 of 128.
    m_api->Mix_Volume(channel,
                      static_cast<int>(std::lround(ClampVolume(volumeScale) * MIX_MAX_VOLUME)));
    if (m_api->Mix_PlayChannel(channel, chunk, 0) < 0) {
        if (!m_playErrorReported) {
            std::fprintf(stderr, "audio: cannot play '%s' (%s)\n", clip.Name().c_str(),
                         Mix_GetError());
            m_playErrorReported = true;
        }
        return;
    }
    // Numbered only after a successful start, so a failed play does not make its channel look
    // newer.
    m_startedAt[static_cast<std::size_t>(channel)] = ++m_playCount;
}

}  // namespace engine
