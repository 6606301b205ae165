/// One store purchase, and the store's product that it is made from.
#pragma once

#include <string>

#include "services/master/revenue/Decimal.h"

namespace Vexmoor::Master {

struct StoreProduct {
    int type = 0;
    std::string id;
    Decimal localizedPrice;
    std::string isoCurrencyCode;
    /// JSON with "Store", "TransactionID" and "Payload".
    std::string receipt;
};

struct IapRevenueData {
    int productType = 0;
    std::string productID;
    float usdPrice = 0;
    Decimal localizedPrice;
    std::string currencyCode;
    int quantity = 1;
    // These are proof of the purchase, and never go to a log.
    std::string payload;
    std::string data;
    std::string signature;
    std::string transactionID;
};

} // namespace Vexmoor::Master
