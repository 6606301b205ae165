/*
 * Parses an enumeration's member list into name and value pairs, then answers lookups both ways by
 * linear search, where the first declared match wins.
 */
#include "platform/core/NamedEnum.h"

#include <sstream>

EnumNames::EnumNames(std::string_view declaration) {
    std::string compact(declaration);
    std::erase(compact, ' ');
    std::istringstream members(compact);
    int next = 0;
    for (std::string member; std::getline(members, member, ',');) {
        const std::size_t equals = member.find('=');
        // An explicit value restarts the count: `A, B=5, C` gives 0, 5 and 6.
        if (equals != std::string::npos) next = std::stoi(member.substr(equals + 1));
        _members.push_back({member.substr(0, equals), next++});
    }
}

std::string EnumNames::NameOf(int value) const {
    for (const Member& member : _members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}
