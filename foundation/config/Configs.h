/// Loads the configuration records of `assets/config/`, each once per engine. Include it in source files only.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/storage/Assets.h"

/// A record's file is named after its type. A wrong type, an unknown member or a broken constraint throws a
/// `JsonError` that names the file and the member.
namespace Configs {

/// "config/<the type's name without its namespace>.json".
std::string FileNameOf(const std::type_info& type);

template <class Record, class Content>
struct Loaded {
    const Content content = Assets::Load<Content>(FileNameOf(typeid(Record)));
};

/// The one record of its kind: `Configs::Get<PrisonerConfig>()`.
template <class Record>
const Record& Get() {
    return Engine::Get<Loaded<Record, Record>>().content;
}

/// For a kind with many records, whose file is a list of them, each with an `id`.
template <class Record>
std::vector<const Record*> All() {
    std::vector<const Record*> all;
    for (const Record& record : Engine::Get<Loaded<Record, std::vector<Record>>>().content) all.push_back(&record);
    return all;
}

/// Null for an unknown id.
template <class Record, class Id>
const Record* Find(const Id& id) {
    for (const Record* record : All<Record>()) {
        if (record->id == id) return record;
    }
    return nullptr;
}

/// One of many: `Configs::Get<BuildingConfig>("cell_4")`. Throws for an unknown id.
template <class Record, class Id>
const Record& Get(const Id& id) {
    if (const Record* record = Find<Record>(id)) return *record;
    throw JsonError("assets/" + FileNameOf(typeid(Record)) + " has no record with id " + Json(id).Dump());
}

/// A member of an asset that lists other records by their ids.
template <class Record>
void ReadReferences(JsonMembers& member, std::string_view name, std::vector<const Record*>& records) {
    std::vector<std::string> ids;
    member(name, ids);
    for (const std::string& id : ids) {
        records.push_back(Find<Record>(id));
        member.Check(name, records.back() != nullptr, "names the unknown id \"" + id + "\"");
    }
}

/// Two members of an asset between which something is drawn.
template <class Number>
void ReadRange(JsonMembers& member, std::string_view minName, Number& min, std::string_view maxName, Number& max) {
    member(minName, min);
    member(maxName, max);
    member.Check(minName, min >= 0, "must not be negative");
    member.Check(maxName, max >= min, "must not be below " + std::string(minName));
}

template <class Number>
void ReadPositive(JsonMembers& member, std::string_view name, Number& value) {
    member(name, value);
    member.Check(name, value > 0, "must be above 0");
}

/// A list or a text.
template <class Content>
void ReadNonEmpty(JsonMembers& member, std::string_view name, Content& content) {
    member(name, content);
    member.Check(name, !content.empty(), "must not be empty");
}

} // namespace Configs
