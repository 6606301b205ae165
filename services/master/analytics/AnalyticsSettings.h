/// Which analytics services are used, and how.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSdks.h"
#include "services/master/core/Mask.h"

namespace Vexmoor::Master {

// Powers of two, so that a `Mask` can hold several providers in one integer: AppMetrica with
// Firebase is 1 | 4 = 5.
NAMED_ENUM(AnalyticsProviderType, None = 0, AppMetrica = 1, Facebook = 2, Firebase = 4, Tenjin = 8);
// `Subscribe` leaves ad impressions to Tenjin's own subscription, `Json` builds each one from the
// mediation's paid event, and `None` does neither.
NAMED_ENUM(ImpressionsMethod, None, Subscribe, Json);

using AnalyticsProviderTypes = Mask<AnalyticsProviderType>;

struct AnalyticsSettings {
    struct AppMetricaSettings {
        std::string apiKey;
        bool crashReporting = true;
        int sessionTimeout = 10;
        bool locationTracking = false;
        bool dataSendingEnabled = true;
        bool revenueAutoTrackingEnabled = true;

        void Members(JsonMembers& member);
    };

    struct TenjinSettings {
        /// Serves every platform.
        std::string apiKeyAndroid;
        std::string apiKeyIos;
        Sdk::StoreType storeType = Sdk::StoreType::googleplay;
        bool requestATT = true;
        bool sendSKAD = true;
        ImpressionsMethod impressionsMethodType = ImpressionsMethod::Subscribe;
        // Takes effect after each Tenjin connection, once AppMetrica is initialized as well.
        bool importAttributionToAppMetrica = true;
        bool optInOutUsingCMP = false;

        void Members(JsonMembers& member);
    };

    struct FacebookSettings {
        // Has no settings of its own, so there is nothing to bind.
        void Members(JsonMembers&) {}
    };

    struct FirebaseSettings {
        void Members(JsonMembers&) {}
    };

    // `All()` covers bits that have no provider yet, so one added later is enabled too unless the
    // settings give a list.
    AnalyticsProviderTypes enabledProviders = AnalyticsProviderTypes::All();
    // Starts empty, unlike the other masks: a provider has to be named here before it is logged.
    AnalyticsProviderTypes loggedProviders;
    AnalyticsProviderTypes iapRevenueReceivers = AnalyticsProviderTypes::All();
    AnalyticsProviderTypes adRevenueReceivers = AnalyticsProviderTypes::All();
    bool sendAdShowEventsToAppMetrica = true;
    bool sendSessionEventToAppMetrica = true;
    /// Tried in turn for the exchange rates.
    std::vector<std::string> usdRateUris;
    AppMetricaSettings appMetrica;
    TenjinSettings tenjin;
    FacebookSettings facebook;
    FirebaseSettings firebase;

    void Members(JsonMembers& member);
};

} // namespace Vexmoor::Master
