#include "services/game/shop/ShopProductConfig.h"

#include "platform/storage/JsonRecord.h"

void ShopProductValue::Members(JsonMembers& member) {
    member("valueType", valueType);
    member("moneyValue", moneyValue);
    member.Check("moneyValue", moneyValue >= 0, "must not be negative");
}

void ShopProductConfig::Members(JsonMembers& member) {
    member("id", id);
    member("monetizationType", monetizationType);
    member("values", values);
    member.Check("values", !values.empty(), "must not be empty");
}
