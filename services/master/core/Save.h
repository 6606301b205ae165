/// The library's key-value store. It shares the game's, so the first-run wipe takes its keys too.
#pragma once

#include <memory>
#include <string>

namespace Vexmoor::Master {

// What a store must offer. The functions in `Save` know only this interface, so another store
// means a change in `Implementation` and not in the callers.
class ISave {
public:
    virtual ~ISave() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    // Also serves for what does not fit the other setters: there is none for 64-bit integers, so
    // the conversion values keep their install time as text.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Callers pick a default that stands for a missing key: the conversion value uses -1, which
    // lies below every real one, and AppMetrica's first launch uses 1.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    // Tells a missing key from one that holds the default. Tenjin recognizes a new install by it.
    virtual bool HasKey(const std::string& key) const = 0;
};

/// Every write reaches the disk at once; reading a missing key writes nothing.
class KeyValueSave final : public ISave {
public:
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override;
};

namespace Save {

// The same object for every call, alive until the program ends.
ISave& Implementation();

// These functions have to be inline, as several source files include their definitions.
inline void SetInt(const std::string& key, int value) {
    Implementation().SetInt(key, value);
}
inline void SetFloat(const std::string& key, float value) {
    Implementation().SetFloat(key, value);
}
inline void SetString(const std::string& key, const std::string& value) {
    Implementation().SetString(key, value);
}
inline int GetInt(const std::string& key, int defaultValue) {
    return Implementation().GetInt(key, defaultValue);
}
inline float GetFloat(const std::string& key, float defaultValue) {
    return Implementation().GetFloat(key, defaultValue);
}
inline std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Implementation().GetString(key, defaultValue);
}
inline bool HasKey(const std::string& key) {
    return Implementation().HasKey(key);
}

} // namespace Save

} // namespace Vexmoor::Master
