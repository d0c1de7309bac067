#pragma once
// Screenshots: what a renderer's output holds now, written as a PNG.

#include <string>

struct SDL_Renderer;

namespace engine {

/// Reads the renderer's whole output and writes it to `path` as a 24-bit RGB PNG (no alpha) at
/// the output's resolution. On failure returns false, puts the reason in *error when given, and
/// leaves no partial file behind. Call after drawing and before presenting.
bool SavePng(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);

}  // namespace engine
