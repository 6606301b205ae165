/*
 * Loads the settings and starts ads, analytics and the connection check.
 */
#include "services/master/core/Startup.h"

#include "platform/storage/Assets.h"
#include "services/master/ads/Ads.h"
#include "services/master/analytics/Analytics.h"
#include "services/master/core/Coroutines.h"
#include "services/master/core/Network.h"

namespace Vexmoor::Master {

void Startup::OnLoad() {
    Start(Assets::Load<Settings>(std::string("config/") + Settings::AssetName + ".json"));
}

void Startup::Start(const Settings& settings) {
    Ads::Initialize(settings.adsSettings);
    Analytics::Initialize(settings.analyticsSettings);
    // Has to follow `Ads::Initialize`, because the routine takes its address and cooldown from the
    // ad settings.
    Coroutines::Run(Network::CheckConnectionRoutine);
}

} // namespace Vexmoor::Master
