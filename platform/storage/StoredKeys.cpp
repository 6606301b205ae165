/*
 * Serves every call from one `Store` held by `Engine`, whose dictionary stands in for the file
 * between the first use and `Flush`. Setting and deleting alter that dictionary and raise
 * `isChanged`. `Flush` writes the whole dictionary, and only when the flag is up.
 */
#include "platform/storage/StoredKeys.h"

#include "platform/core/Engine.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/KeysFile.h"

namespace {

const std::string FileName = KeysFile::Name;

struct Store {
    Store() {
        // The members are initialised before this body runs, so without a file the store is an
        // empty, unchanged dictionary.
        if (DataFiles::Exists(FileName)) keys = KeysFile::Parse(DataFiles::Read(FileName));
    }

    static JsonReader Reader(const Json& json) { return {json, FileName, JsonSource::Save}; }

    // `T` comes from the fallback's type. The value is read through a child reader that carries
    // the key.
    template <class T>
    T Get(const std::string& key, T fallback) const {
        const Json* value = keys.Find(key);
        return value ? Reader(keys).Child(*value, key).As<T>() : fallback;
    }

    void Set(const std::string& key, Json value) {
        const Json* old = keys.Find(key);
        // Setting an equal value raises nothing, and `|=` keeps a change made earlier.
        isChanged |= !old || *old != value;
        keys.Set(key, std::move(value));
    }

    Json keys = Json::Dictionary();
    bool isChanged = false;
};

Store& TheStore() {
    return Engine::Get<Store>();
}

} // namespace

void StoredKeys::Load() {
    TheStore();
}

bool StoredKeys::Has(const std::string& key) {
    return TheStore().keys.Find(key) != nullptr;
}

int StoredKeys::GetInt(const std::string& key, int fallback) {
    return TheStore().Get(key, fallback);
}

float StoredKeys::GetFloat(const std::string& key, float fallback) {
    return TheStore().Get(key, fallback);
}

std::string StoredKeys::GetString(const std::string& key, const std::string& fallback) {
    return TheStore().Get(key, fallback);
}

void StoredKeys::SetInt(const std::string& key, int value) {
    TheStore().Set(key, value);
}

void StoredKeys::SetFloat(const std::string& key, float value) {
    // JSON has no way to write such a number, and the file would not load again.
    if (!std::isfinite(value)) throw std::invalid_argument("The stored key \"" + key + "\" must be a finite number");
    TheStore().Set(key, value);
}

void StoredKeys::SetString(const std::string& key, const std::string& value) {
    TheStore().Set(key, value);
}

void StoredKeys::Delete(const std::string& key) {
    // Asked before the removal, after which `Has` would be false every time.
    TheStore().isChanged |= Has(key);
    TheStore().keys.Remove(key);
}

void StoredKeys::DeleteAll() {
    TheStore().isChanged |= !TheStore().keys.Members().empty();
    TheStore().keys = Json::Dictionary();
}

void StoredKeys::Flush() {
    Store& store = TheStore();
    if (store.isChanged) DataFiles::Write(FileName, store.keys.DumpIndented());
    // Reached only if the write did not throw, so after a failure the next `Flush` tries again.
    store.isChanged = false;
}
