// Writes every synthesised sound effect as NAME.wav into a folder, so a person can listen to them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/SoundSynth.h"

// Returns 2 for a wrong argument count, 1 when a file cannot be written or an exception is caught,
// and 0 on success. The first failure ends the run; files written before it remain.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (std::string_view name : engine::SoundSynth::Names()) {
            const engine::AudioClip clip = engine::SoundSynth::Make(name);
            const std::filesystem::path file = folder / (std::string(name) + ".wav");
            const std::vector<std::uint8_t> wav = clip.EncodeWav();
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(wav.data()),
                      static_cast<std::streamsize>(wav.size()));
            // The stream buffers its output, so a write error may only show once it is flushed. A
            // failed open is caught here too, because the stream is then already in a failed
            // state.
            if (!out.flush()) {
                std::fprintf(stderr, "synth_preview: cannot write %s\n", file.c_str());
                return 1;
            }
            int peak = 0;
            for (std::int16_t s : clip.Samples()) peak = std::max(peak, std::abs(int{s}));
            // A peak sample of 16422 prints as -6.00; a silent clip would print minus infinity.
            std::printf("%-14s %.3f s  peak %.2f dBFS  %s\n", clip.Name().c_str(),
                        clip.DurationSeconds(), 20.0 * std::log10(peak / 32768.0), file.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "synth_preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
