/*
 * Looks up the current output on every play, so replacing it needs no change to sources.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip == nullptr || !isActiveAndEnabled()) return;
    Audio::Output().PlayOneShot(*clip, volumeScale);
}

}  // namespace engine
