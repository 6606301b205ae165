/// The services library's settings asset. Every key and address of a deployment is here and nowhere else.
#pragma once

#include "services/master/ads/AdsSettings.h"
#include "services/master/analytics/AnalyticsSettings.h"

namespace Vexmoor::Master {

struct Settings {
    static constexpr const char* AssetName = "VexmoorMasterSettings";

    AdsSettings adsSettings;
    AnalyticsSettings analyticsSettings;

    void Members(JsonMembers& member);
};

} // namespace Vexmoor::Master
