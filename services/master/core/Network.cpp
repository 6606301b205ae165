/*
 * Combines the platform's word with the result of the last HTTP check, which a routine renews in
 * an endless loop.
 */
#include "services/master/core/Network.h"

#include "platform/application/Application.h"
#include "platform/core/Engine.h"
#include "services/master/ads/Ads.h"

namespace Vexmoor::Master {

namespace {

struct LastCheck {
    bool hasConnection = true;
};

} // namespace

bool Network::HasConnection() {
    return Application::IsNetworkReachable() && Engine::Get<LastCheck>().hasConnection;
}

Routine Network::CheckConnectionRoutine(Coroutines& runner) {
    const auto answer = std::make_shared<HttpResponse>();
    while (true) {
        // Read in every round, so a changed setting counts from the next check on.
        const auto cooldown = static_cast<float>(Ads::Settings().pingNetworkCooldown);
        const Routine check =
            runner.Fetch({Ads::Settings().connectivityCheckUrl, HttpRequest::Method::Head, cooldown}, answer);
        co_await check;
        // Only 2xx counts as online: 204 does, a redirect such as 302 does not.
        Engine::Get<LastCheck>().hasConnection = answer->success && answer->status >= 200 && answer->status <= 299;
        co_await RealSeconds(cooldown);
    }
}

} // namespace Vexmoor::Master
