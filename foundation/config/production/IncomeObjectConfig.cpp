/*
 * Reads an income object, which needs an id and an income above 0; its pictures and texts have no
 * check of their own here.
 */
#include "foundation/config/production/IncomeObjectConfig.h"

#include "foundation/config/Configs.h"

void IncomeObjectConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "id", id);
    Configs::ReadPositive(member, "incomePerDay", incomePerDay, Configs::Most::Money);
    member("sprite", sprite);
    member("inactiveSprite", inactiveSprite);
    member("title", title);
    member("description", description);
}
