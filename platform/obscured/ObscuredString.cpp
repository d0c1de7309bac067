/*
 * Masks a text byte by byte, each mask derived from the key and the byte's index. Store draws the
 * key and writes the masked bytes; reading and comparing undo the mask with that same key.
 */
#include "platform/obscured/ObscuredString.h"

#include "platform/obscured/MaskedWord.h"

namespace engine {

namespace {

// XOR undoes itself, so the same key and index both mask and unmask.
char Flip(char c, std::uint64_t key, std::size_t index) {
    return static_cast<char>(static_cast<std::uint8_t>(c) ^ detail::MaskByte(key, index));
}

}  // namespace

ObscuredString& ObscuredString::operator=(const ObscuredString& other) {
    // Self-assignment leaves the key and bytes as they were.
    if (this != &other) Store(std::string(other));
    return *this;
}

ObscuredString::operator std::string() const {
    std::string plain(m_masked.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = Flip(m_masked[i], m_key, i);
    return plain;
}

void ObscuredString::Store(std::string_view value) {
    m_key = detail::NewMaskKey();
    // Resize first and write masked bytes, so the plain text never lands in our own buffer.
    m_masked.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) m_masked[i] = Flip(value[i], m_key, i);
}

bool ObscuredString::Equals(std::string_view value) const {
    // Masking keeps the length, so a different length settles it without unmasking.
    if (value.size() != m_masked.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (Flip(m_masked[i], m_key, i) != value[i]) return false;
    }
    return true;
}

}  // namespace engine
