#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Limiter.h"

struct Mix_Chunk;

namespace engine {

class SharedLibrary;

/// Sound effects through SDL2_mixer: opens the device at 44100 Hz stereo in 32-bit float and plays
/// each one-shot on a free mixer channel. When every channel is busy the one started longest ago
/// is cut and reused, so a new effect always sounds.
///
/// Opening is late and off the caller's thread: nothing of SDL2_mixer is loaded until Open(),
/// which loads the library (by its soname, at run time, so its many codec libraries never slow
/// the start) and opens the device on a thread of its own. A sound asked for before the device
/// is ready is kept (as many as there are channels, the newest) and starts as soon as it is.
///
/// Headroom: the channels are summed in float, where nothing clips, and the sum goes through a
/// Limiter before it leaves for the device, so any number of effects at once stays at or under
/// -1 dBFS while a lone effect keeps its own level.
///
/// When the device cannot be used (the library missing, no device, the dummy driver asked for,
/// any open failure) the output goes silent: it prints one line on stderr, and plays, kept ones
/// included, do nothing. It never throws.
///
/// Each clip is converted to the device's format on its first play and kept as a Mix_Chunk,
/// keyed by AudioClip::Id(), until the output is destroyed; a clip may die before the output.
/// SDL_mixer's device is global: keep one MixerAudioOutput per process. Main thread only.
class MixerAudioOutput : public AudioOutput {
  public:
    static constexpr int kDefaultChannels = 16;
    /// The mixer library's soname (Debian's libsdl2-mixer-2.0-0).
    static constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

    /// Opens nothing yet. `silent`: nothing of SDL is ever touched and nothing printed (headless
    /// runs). `channels` is how many effects can sound at once; `library` the mixer's file name.
    explicit MixerAudioOutput(bool silent = false, int channels = kDefaultChannels,
                              std::string library = kLibrary);
    /// Waits for an opening in progress, stops every sound, frees the converted clips and closes
    /// the device.
    ~MixerAudioOutput() override;

    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    /// Starts opening the device on a thread of its own and returns at once; later calls do
    /// nothing. SDL's audio starts on that thread: call it once the main thread is done starting
    /// SDL (after the first frame), never while it starts or quits other parts of SDL.
    void Open();
    /// Waits for an opening in progress; true when the device plays.
    bool WaitUntilOpen();

    /// Starts the clip on a free channel (or the oldest busy one) at volumeScale of its level,
    /// or keeps it until the device is ready. The first play of a clip allocates its converted
    /// copy; later plays allocate nothing.
    void PlayOneShot(const AudioClip& clip, float volumeScale) override;

    /// True when nothing will ever sound: asked silent, or the device could not be opened.
    /// Waits for an opening in progress.
    bool IsSilent() { return !WaitUntilOpen(); }

  private:
    struct Api;
    enum class State { Closed, Opening, Open, Silent };
    struct Kept {
        AudioClip clip;
        float volumeScale;
    };

    /// On the opening thread: the library, SDL's audio and the device; true when it plays.
    bool OpenDevice();
    /// SDL_mixer's post-mix hook, on the audio thread: the limiter over the whole mix.
    static void LimitMix(void* self, std::uint8_t* stream, int bytes);
    // The rest run with m_mutex held and the device open.
    void PlayNow(const AudioClip& clip, float volumeScale);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int PickChannel() const;

    const int m_channelsWanted;
    const std::string m_libraryName;
    std::unique_ptr<SharedLibrary> m_library;  // loaded by the opening thread
    std::unique_ptr<Api> m_api;
    std::thread m_opener;

    std::mutex m_mutex;  // the state below: the main thread plays, the opening thread finishes
    State m_state = State::Closed;
    std::deque<Kept> m_kept;  // plays asked for before the device was ready
    int m_deviceChannels = 2;
    std::unique_ptr<Limiter> m_limiter;  // touched by the audio thread only, once installed
    bool m_playErrorReported = false;
    std::unordered_map<std::uint64_t, Mix_Chunk*> m_chunks;  // nullptr: the clip failed to convert
    std::vector<std::uint64_t> m_startedAt;  // per channel: play number of its last start
    std::uint64_t m_playCount = 0;
};

}  // namespace engine
