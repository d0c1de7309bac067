#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

// Masking shared by the obscured value types: a key per stored value, drawn from a generator
// of their own so that masking never advances the game's seeded random source.
namespace engine::detail {

/// A fresh masking key from a splitmix64 sequence seeded once from std::random_device.
/// Safe from any thread; never touches the game's shared random source.
std::uint64_t NewMaskKey();

/// splitmix64's finaliser: spreads every bit of `z` over the whole word.
constexpr std::uint64_t MixBits(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

/// The mask for byte `index` of a value masked under `key`; XOR with it both masks and unmasks.
constexpr std::uint8_t MaskByte(std::uint64_t key, std::size_t index) {
    const std::uint64_t word = MixBits(key + (index / 8 + 1) * 0x9E3779B97F4A7C15ull);
    return static_cast<std::uint8_t>(word >> (8 * (index % 8)));
}

/// A 4-byte value held XOR-masked beside its key. Every Store draws a new key, so the stored
/// bytes change even when the value does not; a copy gets a key of its own. Never allocates.
template <class T>
class MaskedWord {
    static_assert(sizeof(T) == sizeof(std::uint32_t) && std::is_trivially_copyable_v<T>);

  public:
    /// Masks `value` under a fresh key.
    explicit MaskedWord(T value) { Store(value); }
    /// Copies the value, not the key.
    MaskedWord(const MaskedWord& other) { Store(other.Load()); }
    /// Copies the value under a fresh key.
    MaskedWord& operator=(const MaskedWord& other) {
        Store(other.Load());
        return *this;
    }

    /// Replaces the value and re-masks it under a fresh key.
    void Store(T value) {
        m_key = static_cast<std::uint32_t>(NewMaskKey());
        m_masked = std::bit_cast<std::uint32_t>(value) ^ Mask(m_key);
    }
    /// The plain value, bit for bit as stored.
    T Load() const { return std::bit_cast<T>(m_masked ^ Mask(m_key)); }

  private:
    static std::uint32_t Mask(std::uint32_t key) {
        return static_cast<std::uint32_t>(MixBits(key + 0x9E3779B97F4A7C15ull));
    }

    std::uint32_t m_masked;
    std::uint32_t m_key;
};

}  // namespace engine::detail
