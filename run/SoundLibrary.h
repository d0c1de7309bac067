#pragma once

#include <string_view>

#include "platform/audio/AudioClip.h"

/// The game's synthesised sound effects, one clip per name for the whole process, so scenes can
/// hand the same clips to every SEmanager they build: `se.jumpSE = SoundLibrary::Clip("jumpSE")`.
class SoundLibrary {
  public:
    /// The clip of that name, kept until the process ends (the pointer stays valid across scene
    /// loads); its samples are synthesised when it is first played, not before, so building a
    /// scene costs no synthesis. Ask at scene set-up, not per frame (the first request
    /// allocates). Throws std::invalid_argument for a name the synthesiser does not know.
    static const engine::AudioClip* Clip(std::string_view name);
};
