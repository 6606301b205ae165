/*
 * The enumeration's value is the index into the names, so both must keep one order: `PutFood` is 3
 * and gives "Put Food".
 */
#include "foundation/animation/CookAnimatorTrigger.h"

#include "foundation/animation/TriggerNames.h"

std::string CookAnimatorTriggerExtension::GetAnimationName(CookAnimatorTrigger trigger) {
    static constexpr const char* Names[] = {"Idle", "Moving", "Moving With Tray", "Put Food", "Give Tray"};
    return TriggerName(Names, static_cast<int>(trigger));
}
