#pragma once
// A sound emitter on an object. The game only plays one-shots, so a source holds no clip or
// channel of its own: each play goes straight to the current output and overlaps whatever is
// already sounding.

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    /// Plays `clip` once through Audio::Output() at `volumeScale` (clamped by the output).
    /// A null clip, a disabled source or one whose object is inactive plays nothing. Usable from
    /// any other component's Awake or Start: it needs no set-up of its own.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
};

}  // namespace engine
