/*
 * Drops empty clips before logging, so they use up no sequence number either.
 */
#include "platform/audio/RecordingAudioOutput.h"

namespace engine {

void RecordingAudioOutput::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.Empty()) return;
    m_plays.Add(Play{clip.Name(), ClampVolume(volumeScale), m_frame, m_plays.Total()});
}

}  // namespace engine
