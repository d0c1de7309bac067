/*
 * Routes one-shots through a single process-wide pointer, falling back to a static do-nothing
 * output while it is null, so callers need no null check.
 */
#include "platform/audio/Audio.h"

namespace engine {
namespace {

class NowhereOutput final : public AudioOutput {
  public:
    void PlayOneShot(const AudioClip&, float) override {}
};

NowhereOutput g_nowhere;
AudioOutput* g_output = nullptr;

}  // namespace

void Audio::SetOutput(AudioOutput* output) {
    g_output = output;
}

AudioOutput& Audio::Output() {
    return g_output != nullptr ? *g_output : g_nowhere;
}

void Audio::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Output().PlayOneShot(clip, volumeScale);
}

}  // namespace engine
