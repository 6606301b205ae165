/// One workshop machine.
#pragma once

#include "foundation/config/production/FactoryType.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

struct FactoryConfig {
    /// The key of its saved stock.
    int id = 0;
    FactoryType type = FactoryType::Wood;
    int maxProductCount = 0;
    int productPerIterationCount = 0;
    int level = 0;
    Template productPrefab;
    Template containerPrefab;
    /// Seconds for one cycle.
    float productionTime = 0;
    LocalizedString title;
    LocalizedString pickUpCommandLabel;

    void Members(JsonMembers& member);
};
