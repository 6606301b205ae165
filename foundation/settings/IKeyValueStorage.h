/// Small values kept by name across runs.
#pragma once

#include <cstdint>
#include <string>

/// A moment as it is stored.
struct StoredDateTime {
    enum class Kind { Unspecified, Universal, Local };

    /// Steps of 100 ns since the start of year 1.
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    bool operator==(const StoredDateTime&) const = default;
};

/// A getter with a default stores it when the key is missing. Every setter flushes the store.
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    virtual std::string GetString(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual StoredDateTime GetDateTime(const std::string& key, StoredDateTime defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetDateTime(const std::string& key, StoredDateTime value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};
