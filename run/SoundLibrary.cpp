/*
 * Finds a clip by its place in the synthesiser's name list and builds it once, on first request.
 */
#include "run/SoundLibrary.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/SoundSynth.h"

const engine::AudioClip* SoundLibrary::Clip(std::string_view name) {
    // One slot per synthesiser name, in its order; filled on first use.
    static std::vector<std::unique_ptr<engine::AudioClip>> clips(
        engine::SoundSynth::Names().size());
    const auto names = engine::SoundSynth::Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        if (!clips[i])
            clips[i] = std::make_unique<engine::AudioClip>(engine::SoundSynth::Recipe(name));
        // The slot keeps ownership: callers must not delete the pointer, and a repeated name gets
        // the same one.
        return clips[i].get();
    }
    throw std::invalid_argument("no sound effect named \"" + std::string(name) + "\"");
}
