/*
 * Turns revenue into conversion values from 1 to 63 and sends them through Tenjin. Each kind of
 * revenue adds to its own saved total and has its own table, where `LookUp` finds the value.
 * `TrySendConversionValue` then checks the time since install, and `SendConversionValue` passes
 * only a value above the last one sent. All of this state lives in `Save`, so it carries over
 * between runs.
 */
#include "services/master/revenue/ConversionValues.h"

#include <cfloat>
#include <charconv>
#include <vector>

#include "platform/core/Time.h"
#include "services/master/core/Save.h"

namespace Vexmoor::Master {

namespace {

using Table = std::vector<ConversionValues::ConversationValuePair>;

constexpr const char* CONVERSATION_VALUE_SAVE_KEY = "Postback_Conversion_Value";
constexpr const char* INSTALL_TIME = "TJ_InstallTime";
constexpr const char* TOTAL_ADS_REVENUE = "TJ_TotalAdsRevenue";
constexpr const char* TOTAL_IAP_REVENUE = "TJ_TotalIapRevenue";
constexpr const char* TOTAL_SUB_REVENUE = "TJ_TotalSubRevenue";
constexpr double SEND_INTERVAL_HOURS = 24;

// Upper bounds in dollars: 1 to 30 climb by 1 cent to 0.30, 31 to 40 by 2 cents to 0.50, 41 to 47
// by 5 cents to 0.85, and 50 takes the rest.
const Table ADImpression = [] {
    Table rows;
    for (int index = 1, cents = 0; index <= 47; ++index) {
        cents += index <= 30 ? 1 : index <= 40 ? 2 : 5;
        rows.push_back({index, cents / 100.0f});
    }
    rows.push_back({50, FLT_MAX});
    return rows;
}();
const Table IapRevenue{{51, 2}, {52, 3}, {53, 6}, {54, 15}, {55, FLT_MAX}};
const Table Subscription{{56, 6}, {57, 12}, {58, 18}, {59, 24}, {60, 30}, {61, 36}, {62, 42}, {63, FLT_MAX}};

int LookUp(const Table& table, float revenue) {
    for (const auto& row : table) {
        // Rows must ascend, as the first bound not below the amount wins: a purchase total of 2
        // gives 51, 2.5 gives 52.
        if (row.usdRange >= revenue) return row.index;
    }
    // Reached only by NaN or infinity.
    return table.front().index;
}

float GetAndSaveTotalRevenue(float revenue, const char* key) {
    const float total = Save::GetFloat(key, 0) + revenue;
    Save::SetFloat(key, total);
    return total;
}

} // namespace

void ConversionValues::SendAdConversionValue(float revenue) {
    const float total = GetAndSaveTotalRevenue(revenue, TOTAL_ADS_REVENUE);
    // A total of 0.35 gives 33 and "medium".
    TrySendConversionValue(LookUp(ADImpression, total), total > 0.5f ? "high" : total <= 0.2f ? "low" : "medium");
}

void ConversionValues::SendIapConversionValue(float revenue) {
    TrySendConversionValue(LookUp(IapRevenue, GetAndSaveTotalRevenue(revenue, TOTAL_IAP_REVENUE)));
}

void ConversionValues::SendSubscriptionConversionValue(float revenue) {
    GetAndSaveTotalRevenue(revenue, TOTAL_SUB_REVENUE);
    // Looks up this payment alone: 9.99 gives 57.
    TrySendConversionValue(LookUp(Subscription, revenue));
}

int ConversionValues::LoadConversionValue() {
    return Save::GetInt(CONVERSATION_VALUE_SAVE_KEY, -1);
}

void ConversionValues::SaveConversationValue(int value) {
    Save::SetInt(CONVERSATION_VALUE_SAVE_KEY, value);
}

void ConversionValues::TrySendConversionValue(int value, const std::optional<std::string>& coarseValue) {
    const std::string now = std::to_string(static_cast<std::int64_t>(Time::UnixSeconds()));
    if (!Save::HasKey(INSTALL_TIME)) Save::SetString(INSTALL_TIME, now);

    const std::string stored = Save::GetString(INSTALL_TIME, "");
    std::int64_t installTime = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), installTime);
    // Unless the whole text is a number, the clock restarts and this value is not sent.
    if (error != std::errc() || end != stored.data() + stored.size()) return Save::SetString(INSTALL_TIME, now);

    const double hours = (Time::UnixSeconds() - static_cast<double>(installTime)) / 3600;
    // Sends at 10 or 50 hours, but not at 30.
    if (hours < SEND_INTERVAL_HOURS || hours > 2 * SEND_INTERVAL_HOURS) SendConversionValue(value, coarseValue);
}

void ConversionValues::SendConversionValue(int value, const std::optional<std::string>& coarseValue) {
    // All tables share one scale, so after a purchase, 51 or more, ad revenue sends nothing
    // further.
    if (LoadConversionValue() >= value) return;
    _tenjinInstance.UpdatePostbackConversionValue(value, coarseValue);
    SaveConversationValue(value);
}

} // namespace Vexmoor::Master
