/*
 * Binds the two halves of the asset to their JSON names.
 */
#include "services/master/core/Settings.h"

#include "platform/storage/JsonRecord.h"

namespace Vexmoor::Master {

void Settings::Members(JsonMembers& member) {
    member("AdsSettings", adsSettings);
    member("AnalyticsSettings", analyticsSettings);
}

} // namespace Vexmoor::Master
