/*
 * Binds the fields of a shop product to their JSON keys and checks their limits.
 */
#include "services/game/shop/ShopProductConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void ShopProductValue::Members(JsonMembers& member) {
    member("valueType", valueType);
    // Accepts amounts from 0 to Configs::Most::Money.
    Configs::ReadBounded(member, "moneyValue", moneyValue, 0, Configs::Most::Money);
}

void ShopProductConfig::Members(JsonMembers& member) {
    member("id", id);
    member("monetizationType", monetizationType);
    member("values", values);
    // A product must grant something.
    member.Check("values", !values.empty(), "must not be empty");
}
