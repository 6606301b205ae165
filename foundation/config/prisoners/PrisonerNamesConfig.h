/// The names that new prisoners are given.
#pragma once

#include <vector>

#include "platform/text/LocalizedString.h"

class JsonMembers;

struct PrisonerNamesConfig {
    std::vector<LocalizedString> names;

    /// Empty when there are none.
    LocalizedString GetRandomName() const;
    void Members(JsonMembers& member);
};
