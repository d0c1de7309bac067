#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A text that is never held in memory as itself: every byte masked under a per-instance key
/// that changes on every write. Read and written only as a whole value.
class ObscuredString {
  public:
    /// Holds the empty text.
    ObscuredString() : ObscuredString(std::string_view{}) {}
    /// Holds `value` (a std::string, a literal or a view); implicit like std::string's.
    template <class S>
    requires std::is_convertible_v<const S&, std::string_view> ObscuredString(const S& value) {
        Store(value);
    }
    /// Copies the value under a key of its own.
    ObscuredString(const ObscuredString& other) : ObscuredString(std::string(other)) {}

    /// Replaces the value; the bytes in memory change even when the value is the same.
    template <class S>
    requires std::is_convertible_v<const S&, std::string_view> ObscuredString& operator=(
        const S& value) {
        Store(value);
        return *this;
    }
    /// Copies the value under a fresh key.
    ObscuredString& operator=(const ObscuredString& other);

    /// The plain value (a fresh copy).
    operator std::string() const;

    /// Compares with a plain text without building an unmasked copy.
    template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
    friend bool operator==(const ObscuredString& a, const S& b) { return a.Equals(b); }
    /// Compares two obscured texts by value.
    friend bool operator==(const ObscuredString& a, const ObscuredString& b) {
        return a.Equals(std::string(b));
    }

  private:
    void Store(std::string_view value);
    bool Equals(std::string_view value) const;

    std::string m_masked;
    std::uint64_t m_key = 0;
};

}  // namespace engine
