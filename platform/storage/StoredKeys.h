/// The one key-value store, kept in "Keys.json" in the data folder.
#pragma once

#include <string>

/// A missing key reads as the fallback. One of another type throws, naming the file: taking it for missing could cost
/// the player his saves. Changes reach the disk on `Flush`.
namespace StoredKeys {

/// Reads the file now instead of on first use. Throws, naming it, if it exists but cannot be understood.
void Load();

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);
void DeleteAll();
/// Throws `StorageError`.
void Flush();

} // namespace StoredKeys
