/// What the chief says in one step of the tutorial.
#pragma once

#include <vector>

#include "platform/text/LocalizedString.h"

class JsonMembers;

struct ChiefTutorialStepConfig {
    std::vector<LocalizedString> stepTexts;

    void Members(JsonMembers& member);
};
