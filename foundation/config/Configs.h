/// Loads the configuration records of `assets/config/`, each once per engine. Include it in source files only.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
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

/// The most that play can use of each kind of number in the tuning. The member is refused beyond it, by name, as the
/// game would take it and then stall or crawl unseen.
namespace Most {
/// A wait, a duration or a delay in the prisoners' and the prison's play, in seconds: the longest shipped is a sleep
/// of half a minute, and one of many minutes would look like a stall.
inline constexpr float PlaySeconds = 120;
/// A fade, a pop or a delay of the interface, in seconds: the longest shipped is half a second.
inline constexpr float ViewSeconds = 5;
/// Times an action is repeated: throws, lifts, replies, lines.
inline constexpr int Repeats = 50;
/// Prisoners at once: the prison holds ten cells of two beds.
inline constexpr int Prisoners = 20;
/// Things of one kind at once: needs, fights, objects on a screen, products on a shelf.
inline constexpr int Things = 100;
/// A length in the prison, in metres: it is some 70 m by 50.
inline constexpr float Metres = 100;
/// A speed in metres a second: a running player makes 5.6.
inline constexpr float MetresPerSecond = 20;
/// Money or tokens of one price, reward or level.
inline constexpr int Money = 10'000;
} // namespace Most

/// A member of an asset that play can use only from `least` to `most`.
template <class Number>
void ReadBounded(JsonMembers& member, std::string_view name, Number& value, std::type_identity_t<Number> least,
                 std::type_identity_t<Number> most) {
    member(name, value);
    member.Bound(name, value, least, most);
}

/// Two members of an asset between which something is drawn, both from 0 to `most`.
template <class Number>
void ReadRange(JsonMembers& member, std::string_view minName, Number& min, std::string_view maxName, Number& max,
               std::type_identity_t<Number> most) {
    member(minName, min);
    member(maxName, max);
    member.Check(minName, min >= 0, "must not be negative");
    member.Check(maxName, max >= min, "must not be below " + std::string(minName));
    member.Bound(maxName, max, 0, most);
}

/// Above 0, and `most` at most.
template <class Number>
void ReadPositive(JsonMembers& member, std::string_view name, Number& value, std::type_identity_t<Number> most) {
    member(name, value);
    member.Check(name, value > 0, "must be above 0");
    member.Bound(name, value, 0, most);
}

/// A list or a text.
template <class Content>
void ReadNonEmpty(JsonMembers& member, std::string_view name, Content& content) {
    member(name, content);
    member.Check(name, !content.empty(), "must not be empty");
}

} // namespace Configs
