#pragma once

#include "platform/audio/AudioOutput.h"

namespace engine {

/// The process's current sound-effect output. The front-end sets it at start-up (the mixer in a
/// window, a silent or recording output headless); game code only plays through it.
/// Main thread only; it does not own the output.
class Audio {
  public:
    /// Makes `output` current; nullptr makes plays go nowhere. The caller keeps `output` alive
    /// until it is replaced or cleared.
    static void SetOutput(AudioOutput* output);
    /// The current output, or a silent one when none is set; never null.
    static AudioOutput& Output();
    /// Plays the clip once on the current output (nowhere when none is set).
    static void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
};

}  // namespace engine
