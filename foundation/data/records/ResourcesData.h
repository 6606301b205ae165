/// The root of "ResourcesData.json": the player's stock, and what waits at each machine.
#pragma once

#include <vector>

#include "foundation/config/production/FactoryType.h"

class JsonMembers;

struct ResourceData {
    FactoryType factoryType = FactoryType::Wood;
    int count = 0;

    void Members(JsonMembers& member);
};

struct FactoryData {
    int id = 0;
    int count = 0;

    void Members(JsonMembers& member);
};

struct ResourcesData {
    std::vector<ResourceData> resources{
        {FactoryType::Wood}, {FactoryType::Steal}, {FactoryType::Plastic}, {FactoryType::Chip}};
    std::vector<FactoryData> factoriesData;

    void Members(JsonMembers& member);
};
