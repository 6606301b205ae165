/// A product of the shop.
#pragma once

#include <string>
#include <vector>

#include "platform/core/NamedEnum.h"

class JsonMembers;

// Numbering starts at 1, so zero names no type.
NAMED_ENUM(MonetizationType, Rewardable = 1);
NAMED_ENUM(ProductValueType, Money);

struct ShopProductValue {
    ProductValueType valueType = ProductValueType::Money;
    // Limited on reading; it must not be negative.
    int moneyValue = 0;

    void Members(JsonMembers& member);
};

struct ShopProductConfig {
    std::string id;
    MonetizationType monetizationType = MonetizationType::Rewardable;
    // Starts empty, but a product that is read must have at least one value.
    std::vector<ShopProductValue> values;

    void Members(JsonMembers& member);
};
