#pragma once

#include "platform/obscured/MaskedWord.h"

namespace engine {

/// A float that is never held in memory as itself: masked under a per-instance key that changes
/// on every write. Keeps every bit pattern (NaN payloads, -0.0). Read and written only as a
/// whole value; converts to and from float implicitly. Never allocates.
class ObscuredFloat {
  public:
    /// Holds 0.0f.
    ObscuredFloat() : ObscuredFloat(0.0f) {}
    /// Holds `value`; implicit so that `ObscuredFloat boost = 2.5f;` reads naturally.
    ObscuredFloat(float value) : m_word(value) {}

    /// Replaces the value; the bytes in memory change even when the value is the same.
    ObscuredFloat& operator=(float value);
    /// The plain value.
    operator float() const { return m_word.Load(); }

    /// Whole-value read, add and write.
    ObscuredFloat& operator+=(float delta) { return *this = *this + delta; }
    /// Whole-value read, subtract and write.
    ObscuredFloat& operator-=(float delta) { return *this = *this - delta; }

  private:
    detail::MaskedWord<float> m_word;
};

}  // namespace engine
