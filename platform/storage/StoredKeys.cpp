#include "platform/storage/StoredKeys.h"

#include "platform/core/Engine.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/JsonRecord.h"

namespace {

const std::string FileName = "Keys.json";

JsonReader Reader(const Json& json) {
    return {json, FileName, JsonSource::Save};
}

struct Store {
    Store() {
        if (DataFiles::Exists(FileName)) keys = StoredKeys::Parse(DataFiles::Read(FileName));
    }

    template <class T>
    T Get(const std::string& key, T fallback) const {
        const Json* value = keys.Find(key);
        return value ? Reader(keys).Child(*value, key).As<T>() : fallback;
    }

    void Set(const std::string& key, Json value) {
        const Json* old = keys.Find(key);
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

Json StoredKeys::Parse(std::string_view content) {
    Json keys = ParseJsonFile(content, FileName);
    const JsonReader file = Reader(keys);
    for (const Json::Member& key : file.Members()) {
        const JsonReader value = file.Child(key.value, key.name);
        if (key.value.GetKind() == Json::Kind::Integer) {
            value.As<int>();
        } else if (!key.value.IsString()) {
            value.As<float>();
        }
    }
    return keys;
}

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
    store.isChanged = false;
}
