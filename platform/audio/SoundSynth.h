#pragma once

#include <span>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

/// The game's sound effects, synthesised from short envelopes of tones and noise instead of
/// shipped as files. Every effect is mono, 0.05 to 0.8 s long, peaks at -6 dBFS and starts and
/// ends in silence. The result is the same on every run: noise comes from fixed seeds of its own,
/// never from the game's shared random source.
class SoundSynth {
  public:
    /// The peak level every effect is scaled to.
    static constexpr double kPeakDbfs = -6.0;

    /// Renders the named effect ("jumpSE"). Throws std::invalid_argument for an unknown name.
    /// Allocates and renders every sample: make the clips at scene set-up, not per frame.
    static AudioClip Make(std::string_view name);
    /// The named effect as a clip that renders its samples the first time they are asked for
    /// (the same samples as Make's). Throws std::invalid_argument for an unknown name, at once.
    static AudioClip Recipe(std::string_view name);

    /// The names Make accepts, in a fixed order.
    static std::span<const std::string_view> Names();
};

}  // namespace engine
