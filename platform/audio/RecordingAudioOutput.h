#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/BoundedLog.h"

namespace engine {

/// A fake output for tests: remembers the one-shots that would sound (the newest
/// BoundedLog::kDefaultCapacity), in call order, and plays nothing. Empty clips are not
/// recorded (they sound nothing on the real output either).
class RecordingAudioOutput : public AudioOutput {
  public:
    struct Play {
        std::string clipName;
        float volume;            ///< the clamped volume scale, as the mixer would use it
        std::int64_t frame;      ///< the frame set by SetFrame when the play happened
        std::uint64_t sequence;  ///< 0 for the first recorded play, then 1, 2, ... (the log's)
    };

    /// Records the play; never sounds.
    void PlayOneShot(const AudioClip& clip, float volumeScale) override;

    /// Sets the frame number stamped on the following plays; a headless loop calls it each frame.
    void SetFrame(std::int64_t frame) { m_frame = frame; }
    /// The newest recorded plays, oldest first.
    const std::vector<Play>& Plays() const { return m_plays.Entries(); }
    /// The same by sequence number, to read the plays since a given one.
    const BoundedLog<Play>& PlayLog() const { return m_plays; }
    /// Forgets the recorded plays; sequence numbers keep counting.
    void Clear() { m_plays.Clear(); }

  private:
    BoundedLog<Play> m_plays;
    std::int64_t m_frame = 0;
};

}  // namespace engine
