#pragma once

#include <cstdint>

#include "platform/services/ScreenCapture.h"

namespace services {

/// A screen for tests: a picture of one colour at a chosen size, or a scripted failure.
class FakeScreenCapture final : public ScreenCapture {
  public:
    FakeScreenCapture(int width, int height) : m_width(width), m_height(height) {}

    bool Capture(ScreenImage& out, std::string& error) override {
        ++m_captures;
        out = {};
        if (m_fails) {
            error = "scripted capture failure";
            return false;
        }
        out.width = m_width;
        out.height = m_height;
        out.rgb.assign(static_cast<std::size_t>(m_width) * m_height * 3, m_shade);
        return true;
    }

    /// Whether later captures fail.
    void SetFails(bool fails) { m_fails = fails; }
    /// The byte every channel of the picture holds.
    void SetShade(std::uint8_t shade) { m_shade = shade; }
    /// How many captures were asked for.
    int Captures() const { return m_captures; }

  private:
    int m_width;
    int m_height;
    bool m_fails = false;
    std::uint8_t m_shade = 0x40;
    int m_captures = 0;
};

}  // namespace services
