/// The seven save files, and how a record gets into and out of one. Include it in source files only.
#pragma once

#include "foundation/data/Counts.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/JsonRecord.h"

namespace SaveFiles {

constexpr const char* Game = "GameData.json";
constexpr const char* DayProgress = "PrisonDayProgressData.json";
constexpr const char* Armory = "ArmoryData.json";
constexpr const char* Rehabilitation = "RehabilitationData.json";
constexpr const char* Quests = "QuestsData.json";
constexpr const char* Resources = "ResourcesData.json";
constexpr const char* Suits = "SuitsData.json";

/// A default record when the file is missing. Throws, naming the file, when it cannot be understood.
template <class Record>
Record Load(const char* name) {
    if (!DataFiles::Exists(name)) return {};
    return FromJson<Record>(ParseJsonFile(DataFiles::Read(name), name), name);
}

template <class Record>
void Save(const char* name, const Record& record) {
    DataFiles::Write(name, ToJson(record).DumpIndented());
}

/// A saved count or id, from 0 to `Counts::Limit`: play raises none of them further.
inline void CountMember(JsonMembers& member, std::string_view name, int& count) {
    member(name, count);
    member.Check(name, count >= 0 && count <= Counts::Limit, "is out of range");
}

} // namespace SaveFiles
