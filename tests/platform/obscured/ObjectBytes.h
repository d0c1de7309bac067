#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

// The raw bytes of an object as a memory scanner would see them.
template <class T>
std::array<unsigned char, sizeof(T)> ObjectBytes(const T& object) {
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), static_cast<const void*>(&object), sizeof(T));
    return bytes;
}

inline bool ContainsBytes(std::span<const unsigned char> haystack,
                          std::span<const unsigned char> needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

// The bytes of a plain value, to look for inside an object.
template <class T>
std::array<unsigned char, sizeof(T)> PlainBytes(T value) {
    return ObjectBytes(value);
}
