#pragma once
// A small JSON value and a strict reader, for what the scenario runner prints and compares:
// the debug dump, run-state field values and the values scripts expect. Text is UTF-8 and
// passes through unchanged; writing strings goes through engine::Watch::Quote.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Json {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Reads exactly one JSON value (surrounding white space allowed). On a mistake returns
    /// nothing and, when `error` is given, says what and at which byte. Nesting deeper than 64
    /// levels is refused.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    Kind kind() const { return m_kind; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    /// The value of a Bool (false for other kinds).
    bool boolean() const { return m_bool; }
    /// The value of a Number (0 for other kinds).
    double number() const { return m_number; }
    /// The decoded text of a String (empty for other kinds).
    const std::string& string() const { return m_string; }
    /// The elements of an Array, or the member values of an Object, in document order.
    const std::vector<Json>& items() const { return m_items; }
    /// The member names of an Object, in document order, matching items().
    const std::vector<std::string>& keys() const { return m_keys; }
    /// The first member of an Object with that name, or nullptr.
    const Json* Find(std::string_view key) const;

    /// Same kind and value, members in the same order; numbers compare exactly.
    bool operator==(const Json&) const = default;

  private:
    friend class JsonReader;
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0.0;
    std::string m_string;
    std::vector<Json> m_items;
    std::vector<std::string> m_keys;
};

}  // namespace app
