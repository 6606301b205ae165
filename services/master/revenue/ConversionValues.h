/// Turns revenue so far into the postback conversion value that Tenjin forwards. The value only rises.
#pragma once

#include <optional>
#include <string>

#include "platform/sdk/AnalyticsSdks.h"

namespace Vexmoor::Master {

class ConversionValues {
public:
    struct ConversationValuePair {
        int index;
        /// The most revenue that maps to it.
        float usdRange;
    };

    explicit ConversionValues(Sdk::ITenjin& tenjinInstance) : _tenjinInstance(tenjinInstance) {}

    void SendAdConversionValue(float revenue);
    void SendIapConversionValue(float revenue);
    /// Goes by this one payment, not by the total.
    void SendSubscriptionConversionValue(float revenue);

    /// -1 when none has been sent.
    static int LoadConversionValue();
    static void SaveConversationValue(int value);

private:
    void TrySendConversionValue(int value, const std::optional<std::string>& coarseValue = {});
    void SendConversionValue(int value, const std::optional<std::string>& coarseValue);

    Sdk::ITenjin& _tenjinInstance;
};

} // namespace Vexmoor::Master
