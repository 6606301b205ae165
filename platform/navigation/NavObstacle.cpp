/*
 * Enabling registers a component with the shared `NavWorld`, and disabling undoes exactly that, so
 * the two must stay paired.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/core/Lists.h"
#include "platform/navigation/NavWorld.h"

void NavObstacle::WhenEnabled() {
    NavWorld::Get().SetClosed(*this, true);
}

void NavObstacle::WhenDisabled() {
    NavWorld::Get().SetClosed(*this, false);
}

void NavBystander::WhenEnabled() {
    NavWorld::Get().bystanders.emplace_back(this);
}

void NavBystander::WhenDisabled() {
    RemoveFirst(NavWorld::Get().bystanders, this);
}
