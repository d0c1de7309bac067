#pragma once
// Brings up the library that drawing needs (SDL2_ttf) and shuts it down when the last holder
// goes. Main thread only. Holders nest freely: a Renderer owns
// one, and a test or tool may own another around it.

#include <string>

namespace engine {

class RenderContext {
  public:
    /// Initialises on the first live holder; a failure is kept in error(), never thrown.
    RenderContext();
    /// Shuts the libraries down with the last holder. Every font must be closed before that.
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// Text can be drawn (SDL2_ttf is up).
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

  private:
    std::string m_error;
};

}  // namespace engine
