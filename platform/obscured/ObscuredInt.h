#pragma once

#include "platform/obscured/MaskedWord.h"

namespace engine {

/// An int that is never held in memory as itself: masked under a per-instance key that changes
/// on every write, so a memory scanner cannot find a counter by its value. Read and written
/// only as a whole value; converts to and from int implicitly. Never allocates.
class ObscuredInt {
  public:
    /// Holds 0.
    ObscuredInt() : ObscuredInt(0) {}
    /// Holds `value`; implicit so that `ObscuredInt floor = 1;` reads naturally.
    ObscuredInt(int value) : m_word(value) {}

    /// Replaces the value; the bytes in memory change even when the value is the same.
    ObscuredInt& operator=(int value);
    /// The plain value.
    operator int() const { return m_word.Load(); }

    /// Whole-value read, add and write.
    ObscuredInt& operator+=(int delta) { return *this = *this + delta; }
    /// Whole-value read, subtract and write.
    ObscuredInt& operator-=(int delta) { return *this = *this - delta; }
    /// Adds one, returns the new value.
    ObscuredInt& operator++() { return *this += 1; }
    /// Subtracts one, returns the new value.
    ObscuredInt& operator--() { return *this -= 1; }
    /// Adds one, returns the old value.
    int operator++(int);
    /// Subtracts one, returns the old value.
    int operator--(int);

  private:
    static_assert(sizeof(int) == 4, "stored values are 32-bit");
    detail::MaskedWord<int> m_word;
};

}  // namespace engine
