/*
 * Keeps the library's values in the platform's stored keys and supplies the one store behind the
 * `Save` functions. Each setter flushes before it returns, so a value is not left waiting for a
 * later flush.
 */
#include "services/master/core/Save.h"

#include "platform/storage/StoredKeys.h"

namespace Vexmoor::Master {

void KeyValueSave::SetInt(const std::string& key, int value) {
    StoredKeys::SetInt(key, value);
    StoredKeys::Flush();
}

void KeyValueSave::SetFloat(const std::string& key, float value) {
    StoredKeys::SetFloat(key, value);
    StoredKeys::Flush();
}

void KeyValueSave::SetString(const std::string& key, const std::string& value) {
    StoredKeys::SetString(key, value);
    StoredKeys::Flush();
}

int KeyValueSave::GetInt(const std::string& key, int defaultValue) const {
    return StoredKeys::GetInt(key, defaultValue);
}

float KeyValueSave::GetFloat(const std::string& key, float defaultValue) const {
    return StoredKeys::GetFloat(key, defaultValue);
}

std::string KeyValueSave::GetString(const std::string& key, const std::string& defaultValue) const {
    return StoredKeys::GetString(key, defaultValue);
}

bool KeyValueSave::HasKey(const std::string& key) const {
    return StoredKeys::Has(key);
}

ISave& Save::Implementation() {
    // Built on the first call, so that code running during static initialization can use it too;
    // C++ makes this construction happen once even with several threads.
    static KeyValueSave implementation;
    return implementation;
}

} // namespace Vexmoor::Master
