/*
 * Puts typed getters and setters over the static StoredKeys store. Getters with a default write it
 * first when the key is missing and then read the store, so they can change it although they are
 * const. Booleans travel as integers and moments as decimal text, each through the methods for
 * those types.
 */
#include "foundation/settings/KeyValueStorage.h"

#include <charconv>

#include "platform/storage/StoredKeys.h"

namespace {

// A moment is stored as one signed decimal number, with its kind in the top two bits.
constexpr int KindShift = 62;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;

std::string Pack(StoredDateTime value) {
    // Universal with 5 ticks becomes 2^62 + 5, stored as 4611686018427387909. Local sets the top
    // bit, so its number is negative.
    const std::uint64_t bits = static_cast<std::uint64_t>(value.kind) << KindShift | (value.ticks & TicksMask);
    return std::to_string(static_cast<std::int64_t>(bits));
}

} // namespace

std::string KeyValueStorage::GetString(const std::string& key) const {
    return StoredKeys::GetString(key);
}

int KeyValueStorage::GetInt(const std::string& key, int defaultValue) const {
    if (!HasKey(key)) StoredKeys::SetInt(key, defaultValue);
    return StoredKeys::GetInt(key);
}

float KeyValueStorage::GetFloat(const std::string& key, float defaultValue) const {
    if (!HasKey(key)) StoredKeys::SetFloat(key, defaultValue);
    return StoredKeys::GetFloat(key);
}

StoredDateTime KeyValueStorage::GetDateTime(const std::string& key, StoredDateTime defaultValue) const {
    if (!HasKey(key)) {
        StoredKeys::SetString(key, Pack(defaultValue));
        StoredKeys::Flush();
    }
    const std::string text = GetString(key);
    std::int64_t packed = 0;
    // Text that does not start with a number, or whose number is too large, yields the default and
    // stays in the store.
    if (std::from_chars(text.data(), text.data() + text.size(), packed).ec != std::errc()) return defaultValue;
    const auto bits = static_cast<std::uint64_t>(packed);
    // The shift must be on the unsigned value: a signed one would bring Local back as -2 instead
    // of 2.
    return {static_cast<std::int64_t>(bits & TicksMask), static_cast<StoredDateTime::Kind>(bits >> KindShift)};
}

bool KeyValueStorage::GetBool(const std::string& key, bool defaultValue) const {
    return GetInt(key, defaultValue) != 0;
}

void KeyValueStorage::SetInt(const std::string& key, int value) {
    StoredKeys::SetInt(key, value);
    StoredKeys::Flush();
}

void KeyValueStorage::SetFloat(const std::string& key, float value) {
    StoredKeys::SetFloat(key, value);
    StoredKeys::Flush();
}

void KeyValueStorage::SetString(const std::string& key, const std::string& value) {
    StoredKeys::SetString(key, value);
    StoredKeys::Flush();
}

void KeyValueStorage::SetDateTime(const std::string& key, StoredDateTime value) {
    SetString(key, Pack(value));
}

void KeyValueStorage::SetBool(const std::string& key, bool value) {
    SetInt(key, value);
}

void KeyValueStorage::AddInt(const std::string& key, int addValue, int defaultInitValue) {
    // For a missing key the initial value is stored first: adding 3 with an initial 10 leaves 13.
    SetInt(key, addValue + GetInt(key, defaultInitValue));
}

bool KeyValueStorage::HasKey(const std::string& key) const {
    return StoredKeys::Has(key);
}

void KeyValueStorage::DeleteKey(const std::string& key) {
    StoredKeys::Delete(key);
    StoredKeys::Flush();
}
