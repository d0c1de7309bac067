#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

/// Where sound effects go: the real mixer, a silent sink, or a recording fake in tests.
/// Called on the main thread only.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    /// Plays the clip once from its start, over whatever is already sounding (one-shots overlap).
    /// volumeScale multiplies the clip's own level; it is clamped to 0..1. An empty clip sounds
    /// nothing. Must never throw or stop other sounds.
    virtual void PlayOneShot(const AudioClip& clip, float volumeScale) = 0;

  protected:
    /// The volume scale every output applies: 0..1, with NaN as 0.
    static float ClampVolume(float volumeScale) {
        return volumeScale > 0.0f ? (volumeScale < 1.0f ? volumeScale : 1.0f) : 0.0f;
    }
};

}  // namespace engine
