/// The game's access to the platform's key-value store.
#pragma once

#include "foundation/settings/IKeyValueStorage.h"

// Has no fields of its own, so all instances work on the same store and equal keys meet there. An
// owner can therefore hold one by value.
class KeyValueStorage final : public IKeyValueStorage {
public:
    // Takes no default, so reading a missing key writes nothing.
    std::string GetString(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    // The float methods are not part of the interface and need this class itself.
    float GetFloat(const std::string& key, float defaultValue) const;
    StoredDateTime GetDateTime(const std::string& key, StoredDateTime defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value) override;
    void SetDateTime(const std::string& key, StoredDateTime value) override;
    void SetBool(const std::string& key, bool value) override;
    // Reads, adds and flushes; the sum has no limits.
    void AddInt(const std::string& key, int addValue, int defaultInitValue);

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
};
