/*
 * Parses the store's text, then tries each value as an int, a float or a string before handing the
 * dictionary over.
 */
#include "platform/storage/KeysFile.h"

#include "platform/storage/JsonRecord.h"

Json KeysFile::Parse(std::string_view content) {
    Json keys = ParseJsonFile(content, Name);
    const JsonReader file(keys, Name, JsonSource::Save);
    for (const Json::Member& key : file.Members()) {
        const JsonReader value = file.Child(key.value, key.name);
        if (key.value.GetKind() == Json::Kind::Integer) {
            // The result is dropped; the conversion is run only for its checks.
            value.As<int>();
        } else if (!key.value.IsString()) {
            value.As<float>();
        }
    }
    return keys;
}
