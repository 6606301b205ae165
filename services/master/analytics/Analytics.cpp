/*
 * Fans each analytics call out to the providers that are both named in its mask and enabled in the
 * settings. One engine-held hub owns the settings and the providers, and the free functions here
 * all work through it. Initialize also subscribes to the ads provider, so ad revenue, and if
 * configured ad shows, are reported with no further calls. Purchases take a longer path: the price
 * is converted to dollars, the receipt is unpacked and checked, and only then is the revenue sent.
 */
#include "services/master/analytics/Analytics.h"

#include <charconv>
#include <map>

#include "platform/application/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/master/ads/Ads.h"
#include "services/master/analytics/AppMetricaAnalytics.h"
#include "services/master/analytics/FirebaseAnalytics.h"
#include "services/master/analytics/TenjinAnalytics.h"
#include "services/master/revenue/UsdCurrency.h"

namespace Vexmoor::Master {

namespace {

constexpr const char* AD_REVENUE_EVENT = "ad_impression";
constexpr const char* IAP_REVENUE_EVENT = "revenue";
constexpr AnalyticsProviderType AppMetrica = AnalyticsProviderType::AppMetrica;
// Decides which types give loaded, started and error events. The banner is left out.
constexpr AdTypes TrackedAdTypes = AdType::Interstitial | AdType::Rewarded | AdType::AppOpen;

// One completed ad sends an event for every row that contains its type. An interstitial sends
// four: inter_show, IA_show, IR_show and IRA_show. A rewarded ad sends three, and a banner none.
constexpr std::pair<const char*, AdTypes> ShowEvents[] = {
    {"appopen_show", AdType::AppOpen},
    {"reward_show", AdType::Rewarded},
    {"inter_show", AdType::Interstitial},
    {"IA_show", AdType::Interstitial | AdType::AppOpen},
    {"IR_show", AdType::Interstitial | AdType::Rewarded},
    {"IRA_show", TrackedAdTypes},
};

// The outer layer of a store receipt. On Android the payload is itself JSON text and is parsed a
// second time in ReadReceipt.
struct Receipt {
    std::string store;
    std::string transactionID;
    std::string payload;

    void Members(JsonMembers& member) {
        member("Store", store);
        member("TransactionID", transactionID);
        member("Payload", payload);
    }
};

struct AnalyticsHub final : Object {
    // Mask and enabled set must both contain the type: a mask of AppMetrica and Tenjin with only
    // Tenjin enabled yields Tenjin alone. Empty before Initialize, so sends then go nowhere.
    std::vector<IAnalyticsProvider*> Receivers(AnalyticsProviderTypes mask) const {
        std::vector<IAnalyticsProvider*> receivers;
        for (const auto& [type, provider] : providers) {
            if (settings.enabledProviders.Has(type) && mask.Has(type)) receivers.push_back(provider.get());
        }
        return receivers;
    }

    // Declared before the providers, so it is destroyed after them; they keep a pointer to it.
    AnalyticsSettings settings;
    std::map<AnalyticsProviderType, std::unique_ptr<IAnalyticsProvider>> providers;
};

AnalyticsHub& Hub() {
    return Engine::Get<AnalyticsHub>();
}

void SendByAdType(const char* name, AdType type, const std::string& value) {
    if (!Analytics::IsTrackedAdType(type)) return;
    // The ad type becomes the key: an interstitial started at "shop" sends ad_started with
    // {"inter": "shop"}.
    Analytics::SendEvent(AppMetrica, name, Analytics::Values{{Analytics::AdTypeToString(type), value}});
}

void SendShowEvents(AdType type, const std::string& placement) {
    for (const auto& [name, types] : ShowEvents) {
        if (types.Has(type)) Analytics::SendEvent(AppMetrica, name, placement);
    }
}

void SendLoadedEvent(AdType type) {
    if (Analytics::IsTrackedAdType(type))
        Analytics::SendEvent(AppMetrica, "ad_loaded", Analytics::AdTypeToString(type));
}

// The owner ties these subscriptions to the hub. Completed ads go through the ShowEvents table,
// while the house ad has an event of its own because it has no ad type.
void ReportAdShows(const Object* owner, IAdsProvider& ads) {
    ads.OnAdStarted +=
        {owner, [](AdType type, const std::string& placement) { SendByAdType("ad_started", type, placement); }};
    ads.OnAdCompleted += {owner, SendShowEvents};
    ads.OnLocalAdCompleted +=
        {owner, [](const std::string& placement) { Analytics::SendEvent(AppMetrica, "local_show", placement); }};
    ads.OnAdLoaded += {owner, SendLoadedEvent};
    ads.OnAdError += {owner, [](AdType type, const std::string&, const std::string& message) {
                          SendByAdType("ad_error", type, message);
                      }};
}

void Write(LogLevel level, const std::string& message, AnalyticsProviderType type) {
    // Providers that the settings do not log are silent here, for errors as well.
    if (Hub().settings.loggedProviders.Has(type))
        Log::Write(level, fmt::format("[Analytics] [{0}] {1}", EnumName(type), message));
}

// Keeps the local price and currency beside the dollar price. The fields that come from the
// receipt are left for ReadReceipt to fill.
IapRevenueData PurchaseOf(const StoreProduct& product) {
    const float usdPrice =
        UsdCurrency::GetFrom(static_cast<float>(product.localizedPrice.ToDouble()), product.isoCurrencyCode);
    return {product.type, product.id, usdPrice, product.localizedPrice, product.isoCurrencyCode};
}

// Accepts the quantity as a number or as text, so 3 and "3" both give 3. The whole text must be
// consumed: "2x" and 2.5 fall back to 1. A missing quantity gives empty text, which leaves the
// initial 1 in place, and so does a number too large for int.
int QuantityOf(const Json& purchase) {
    const Json* given = purchase.Find("quantity");
    const std::string text = !given ? "" : given->IsString() ? given->AsString() : given->Dump();
    int quantity = 1;
    return std::from_chars(text.data(), text.data() + text.size(), quantity).ptr == text.data() + text.size() ? quantity
                                                                                                              : 1;
}

/// False when there is no real purchase to report.
bool ReadReceipt(const std::string& text, IapRevenueData& data) {
    // Malformed JSON leaves this function as a JsonError, which SendIapRevenue catches.
    const auto receipt = FromJson<Receipt>(Json::Parse(text), "receipt");
    if (receipt.store == "fake") return false;
    data.payload = receipt.payload;
    data.transactionID = receipt.transactionID;
    if (Application::Platform() == PlatformKind::Ios) Log::Information("[Analytics] IOS IAP Payload: ");
    // Other platforms are done with payload and transaction ID; only Android wraps a signature and
    // the purchase JSON inside the payload.
    if (Application::Platform() != PlatformKind::Android) return true;

    const Json payload = Json::Parse(receipt.payload);
    data.signature = payload.At("signature").AsString();
    data.data = payload.At("json").AsString();
    Log::Information("[Analytics] Android IAP Payload: ");
    const Json purchase = Json::Parse(data.data);
    const Json* orderId = purchase.Find("orderId");
    // Missing, null and empty order IDs are all rejected. The data is partly filled by now, so the
    // caller must drop it on false.
    if (!orderId || orderId->IsNull() || *orderId == Json("")) {
        Log::Information("[Analytics] Invalid IAP receipt: missing orderId.");
        return false;
    }
    data.quantity = QuantityOf(purchase);
    return true;
}

} // namespace

void Analytics::Initialize(const AnalyticsSettings& settings) {
    AnalyticsHub& hub = Hub();
    // The hub's own copy is what the providers get below. They store its address, so passing them
    // the caller's settings would tie them to an object that may not last.
    hub.settings = settings;
    UsdCurrency::Initialize(settings.usdRateUris);
    // All four are made whether enabled or not, which lets Provider return any of them; the
    // enabled set is consulted when something is sent.
    hub.providers[AppMetrica] = std::make_unique<AppMetricaAnalytics>();
    hub.providers[AnalyticsProviderType::Facebook] = std::make_unique<FacebookAnalytics>();
    hub.providers[AnalyticsProviderType::Firebase] = std::make_unique<FirebaseAnalytics>();
    hub.providers[AnalyticsProviderType::Tenjin] = std::make_unique<TenjinAnalytics>();
    for (const auto& [type, provider] : hub.providers) provider->Initialize(hub.settings);

    // The receivers are read from the hub at each event, not captured here.
    Ads::Provider().OnAdRevenue += {&hub, [&hub](AdType, const AdRevenueData& data) {
                                        SendAdRevenue(hub.settings.adRevenueReceivers, AD_REVENUE_EVENT, data);
                                    }};
    if (settings.sendAdShowEventsToAppMetrica) ReportAdShows(&hub, Ads::Provider());
    if (settings.sendSessionEventToAppMetrica) SendEvent(AppMetrica, "new_session");
}

IAnalyticsProvider& Analytics::Provider(AnalyticsProviderType type) {
    // Throws std::out_of_range before Initialize, or for a type that it does not register.
    return *Hub().providers.at(type);
}

void Analytics::SendEvent(AnalyticsProviderTypes providers, const std::string& name,
                          const std::optional<std::string>& value) {
    for (IAnalyticsProvider* provider : Hub().Receivers(providers)) provider->SendEvent(name, value);
}

// The values reach the providers as a single JSON object, whereas the overload above passes on one
// optional text.
void Analytics::SendEvent(AnalyticsProviderTypes providers, const std::string& name, const Values& values) {
    for (IAnalyticsProvider* provider : Hub().Receivers(providers))
        provider->SendEventWithValues(name, Json::Dictionary(values));
}

void Analytics::SendAdRevenue(AnalyticsProviderTypes providers, const std::string& name, const AdRevenueData& data) {
    for (IAnalyticsProvider* provider : Hub().Receivers(providers)) provider->SendAdRevenue(name, data);
}

void Analytics::SendIapRevenue(AnalyticsProviderTypes providers, const std::string& name, const IapRevenueData& data) {
    for (IAnalyticsProvider* provider : Hub().Receivers(providers)) provider->SendIapRevenue(name, data);
}

void Analytics::SendIapRevenue(AnalyticsProviderTypes providers, const StoreProduct& product,
                               const std::optional<std::string>& receipt) {
    // The price part cannot be spoiled by the receipt: it comes from the product alone, and the
    // receipt adds its fields afterwards.
    IapRevenueData data = PurchaseOf(product);
    try {
        // A fake store or a missing Android order ID ends here quietly; only an unreadable receipt
        // is logged as an error.
        if (!ReadReceipt(receipt.value_or(product.receipt), data)) return;
    } catch (const JsonError&) {
        // The parser's own message would quote the receipt.
        return ::Log::Error("[Analytics] Invalid IAP receipt: it cannot be read.");
    }
    SendIapRevenue(providers, IAP_REVENUE_EVENT, data);
}

void Analytics::SendIapRevenue(const StoreProduct& product, const std::optional<std::string>& receipt) {
    SendIapRevenue(Hub().settings.iapRevenueReceivers, product, receipt);
}

void Analytics::SendIapRevenueNonValidated(AnalyticsProviderTypes providers, const std::string& name,
                                           const IapRevenueData& data) {
    for (IAnalyticsProvider* provider : Hub().Receivers(providers)) provider->SendIapRevenueNonValidated(name, data);
}

// Reads no receipt, so the data holds only what the product gives. With the suffix "_web", "coins"
// is reported as "coins_web", and only to AppMetrica.
void Analytics::SendIapRevenueNonValidated(const StoreProduct& product, const std::string& paymentSuffix) {
    IapRevenueData data = PurchaseOf(product);
    data.productID += paymentSuffix;
    SendIapRevenueNonValidated(AppMetrica, IAP_REVENUE_EVENT, data);
}

void Analytics::Log(const std::string& message, AnalyticsProviderType type) {
    Write(LogLevel::Information, message, type);
}

void Analytics::LogError(const std::string& message, AnalyticsProviderType type) {
    Write(LogLevel::Error, message, type);
}

bool Analytics::IsTrackedAdType(AdType type) {
    return TrackedAdTypes.Overlaps(type);
}

std::string Analytics::AdTypeToString(AdType type) {
    // There is no default case, so a compiler can warn when a new ad type is not handled. A
    // combination such as Interstitial | Rewarded matches no case and reaches the throw.
    switch (type) {
        case AdType::Interstitial: return "inter";
        case AdType::Rewarded: return "reward";
        case AdType::Banner: return "banner";
        case AdType::AppOpen: return "appopen";
    }
    throw std::invalid_argument("type: " + EnumName(type) + " is not one ad type");
}

} // namespace Vexmoor::Master
