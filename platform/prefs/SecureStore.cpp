/*
 * Stores preference values so that the table shows neither key names nor values in the clear. Two
 * keys derived from the install key do the work: one hashes a key name into its row key, the other
 * seals the payload. A write runs through Seal, EncodePayload and the upsert statement; the
 * constructor goes the other way through Open and DecodeValue and hands each result to the base
 * class. Seal works in member buffers, so one write has to finish before the next begins.
 */
#include "platform/prefs/SecureStore.h"

#include <sodium.h>
#include <sqlite3.h>

#include <bit>
#include <cstring>

namespace engine {

namespace {

// Sealed row value: nonce | ciphertext of the payload | tag.
// Payload: kind (1 byte) | name length (4 bytes, little-endian) | name | value, where an int or
// a float is 4 little-endian bytes and a text is its bytes.
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kHeaderSize = 5;

constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "PlkPrefs";
// Different ids give two unrelated keys from the one install key. Changing an id or the context
// gives other keys, and rows already written would no longer open.
constexpr std::uint64_t kNameKeyId = 1;
constexpr std::uint64_t kSealKeyId = 2;
// Room for the payload of any number under any key name the game uses.
constexpr std::size_t kPayloadRoom = 128;

void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

std::uint32_t GetU32(const unsigned char* in) {
    return std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16 |
           std::uint32_t{in[3]} << 24;
}

// The variant's index becomes the kind byte. For "dia" = 300 the payload is 0 | 3 0 0 0 | "dia" |
// 44 1 0 0, 12 bytes in all, which Seal turns into 24 + 12 + 16 = 52 bytes.
void EncodePayload(std::string_view name, const PrefValue& value, std::vector<unsigned char>& out) {
    out.clear();
    out.push_back(static_cast<unsigned char>(value.index()));
    PutU32(out, static_cast<std::uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    if (const auto* i = std::get_if<std::int32_t>(&value))
        PutU32(out, static_cast<std::uint32_t>(*i));
    if (const auto* f = std::get_if<float>(&value)) PutU32(out, std::bit_cast<std::uint32_t>(*f));
    if (const auto* s = std::get_if<std::string>(&value))
        out.insert(out.end(), s->begin(), s->end());
}

// A number must fill exactly four bytes, while a text may have any length, even none. An unknown
// kind gives nullopt, which Open treats like a row that does not decrypt.
std::optional<PrefValue> DecodeValue(unsigned char kind, std::span<const unsigned char> bytes) {
    switch (kind) {
        case 0:
            if (bytes.size() != 4) return std::nullopt;
            return static_cast<std::int32_t>(GetU32(bytes.data()));
        case 1:
            if (bytes.size() != 4) return std::nullopt;
            return std::bit_cast<float>(GetU32(bytes.data()));
        case 2:
            return std::string(bytes.begin(), bytes.end());
        default:
            return std::nullopt;
    }
}

std::span<const unsigned char> AsBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

SecureStore::SecureStore(sqlite3* db, const InstallKey& installKey)
    : PrefStore("secure"),
      m_upsert(db, "INSERT OR REPLACE INTO secure(name, value) VALUES(?, ?)"),
      m_erase(db, "DELETE FROM secure WHERE name = ?"),
      m_eraseAll(db, "DELETE FROM secure") {
    // Both keys must be in place before the loop below, since Open decrypts with one and
    // recomputes the row key with the other.
    crypto_kdf_derive_from_key(m_nameKey.data(), m_nameKey.size(), kNameKeyId, kKdfContext,
                               installKey.Bytes().data());
    crypto_kdf_derive_from_key(m_sealKey.data(), m_sealKey.size(), kSealKeyId, kKdfContext,
                               installKey.Bytes().data());
    m_payload.reserve(kPayloadRoom);
    m_sealed.reserve(kNonceSize + kPayloadRoom + kTagSize);

    SqliteStatement rows(db, "SELECT name, value FROM secure");
    while (rows.Step()) {
        const auto rowKey = rows.ColumnBlob(0);
        std::string key(rowKey.begin(), rowKey.end());
        if (auto opened = Open(key, rows.ColumnBlob(1))) {
            Adopt(std::move(opened->name), opened->value);
        } else {
            // A row that does not open is reported by its row key alone, as its real name is
            // sealed inside it; loading goes on with the next row.
            Reject(std::move(key));
        }
    }
    // Step returns false on an error as well as after the last row, so a read that broke off is
    // told apart here.
    if (rows.Failed()) rows.Throw("cannot read the secure store");
    FinishLoad();
}

SecureStore::~SecureStore() {
    // sodium_memzero is used because a plain memset on memory about to be released may be
    // optimised away.
    sodium_memzero(m_nameKey.data(), m_nameKey.size());
    sodium_memzero(m_sealKey.data(), m_sealKey.size());
}

// Nothing random goes into the hash, so a name gives the same row key each time. That is how a
// later write replaces the earlier row and an erase finds it.
void SecureStore::RowKey(std::string_view name, std::string& out) const {
    out.resize(crypto_generichash_BYTES);
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                       AsBytes(name).data(), name.size(), m_nameKey.data(), m_nameKey.size());
}

std::span<const unsigned char> SecureStore::Seal(const std::string& rowKey, std::string_view name,
                                                 const PrefValue& value) {
    EncodePayload(name, value, m_payload);
    m_sealed.resize(kNonceSize + m_payload.size() + kTagSize);
    // Each sealing draws a new nonce, because repeating one under the same key would break the
    // encryption. At 24 bytes it is long enough to be picked at random, with no counter to store.
    randombytes_buf(m_sealed.data(), kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        m_sealed.data() + kNonceSize, nullptr, m_payload.data(), m_payload.size(),
        AsBytes(rowKey).data(), rowKey.size(), nullptr, m_sealed.data(), m_sealKey.data());
    sodium_memzero(m_payload.data(), m_payload.size());
    return m_sealed;
}

std::optional<SecureStore::Opened> SecureStore::Open(std::string_view rowKey,
                                                     std::span<const unsigned char> sealed) const {
    // The shortest acceptable row is 24 + 16 + 5 = 45 bytes. This keeps the sizes below from
    // wrapping and guarantees that the kind and name length can be read from the payload.
    if (sealed.size() < kNonceSize + kTagSize + kHeaderSize) return std::nullopt;
    std::vector<unsigned char> payload(sealed.size() - kNonceSize - kTagSize);
    const auto cipher = sealed.subspan(kNonceSize);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            payload.data(), nullptr, nullptr, cipher.data(), cipher.size(), AsBytes(rowKey).data(),
            rowKey.size(), sealed.data(), m_sealKey.data()) != 0) {
        return std::nullopt;
    }
    const std::size_t nameSize = GetU32(payload.data() + 1);
    if (nameSize > payload.size() - kHeaderSize) return std::nullopt;
    std::string name(payload.begin() + kHeaderSize, payload.begin() + kHeaderSize + nameSize);
    auto value = DecodeValue(payload[0], std::span(payload).subspan(kHeaderSize + nameSize));
    sodium_memzero(payload.data(), payload.size());
    // The sealed name must be the one this row is filed under.
    std::string expected;
    RowKey(name, expected);
    // The sizes are compared first because sodium_memcmp takes a single length and reads that many
    // bytes from both sides.
    if (!value || expected.size() != rowKey.size() ||
        sodium_memcmp(expected.data(), rowKey.data(), rowKey.size()) != 0) {
        return std::nullopt;
    }
    return Opened{std::move(name), std::move(*value)};
}

bool SecureStore::WriteRow(const std::string& rowKey, std::string_view name,
                           const PrefValue& value) {
    const std::span<const unsigned char> sealed = Seal(rowKey, name, value);
    m_upsert.BindBlob(1, AsBytes(rowKey));
    m_upsert.BindBlob(2, sealed);
    if (m_upsert.Run()) return true;
    Log("could not save '" + std::string(name) + "': " + m_upsert.Error());
    return false;
}

// Only the hashed row key arrives here, so the message cannot say which value it was.
bool SecureStore::EraseRow(const std::string& rowKey) {
    m_erase.BindBlob(1, AsBytes(rowKey));
    if (m_erase.Run()) return true;
    Log("could not delete a value: " + m_erase.Error());
    return false;
}

bool SecureStore::EraseAllRows() {
    if (m_eraseAll.Run()) return true;
    Log("could not delete all values: " + m_eraseAll.Error());
    return false;
}

}  // namespace engine
