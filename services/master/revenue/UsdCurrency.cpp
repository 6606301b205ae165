/*
 * Fills one table of dollar rates from the first address that answers, and converts prices with
 * it. Initialize starts a routine that hands the downloaded text to ParseRate, which writes the
 * table held by the engine; GetFrom only reads it. Until a download has been parsed, a price
 * converts to 0.
 */
#include "services/master/revenue/UsdCurrency.h"

#include <charconv>
#include <map>
#include <sstream>

#include "platform/core/Engine.h"
#include "services/master/core/Coroutines.h"

namespace Vexmoor::Master {

namespace {

constexpr float RETRY_TIME = 30;

struct Rates {
    /// Dollars to one unit, by lower-case code.
    std::map<std::string, float> usdConversionRate;
};

// The addresses come by value because a coroutine keeps such parameters in its own frame across
// each co_await, where a reference could dangle.
Routine LoadRates(Coroutines& runner, std::vector<std::string> uris) {
    const auto answer = std::make_shared<HttpResponse>();
    while (true) {
        for (const std::string& uri : uris) {
            const Routine download = runner.Fetch({uri}, answer);
            co_await download;
            if (answer->success) co_return UsdCurrency::ParseRate(answer->text);
        }
        // Reached only when a whole round of addresses has failed.
        co_await RealSeconds(RETRY_TIME);
    }
}

} // namespace

void UsdCurrency::Initialize(std::vector<std::string> usdRateUris) {
    Coroutines::Run(LoadRates, std::move(usdRateUris));
    Engine::Get<Rates>() = {};
}

float UsdCurrency::GetFrom(float value, std::string isoCode) {
    // Lookup is in lower case, while ParseRate stores codes as they are written, so the rate list
    // must use lower-case codes.
    for (char& letter : isoCode) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto& rates = Engine::Get<Rates>().usdConversionRate;
    const auto found = rates.find(isoCode);
    return found == rates.end() ? 0 : value * found->second;
}

void UsdCurrency::ParseRate(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::erase_if(line, [](unsigned char c) {
            return std::isspace(c) || std::string_view("{}\",-").find(c) != std::string_view::npos;
        });
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        float perDollar = 0;
        const char* end = line.data() + line.size();
        // The number must run to the end of the line. A line such as `"usd": {` leaves nothing
        // after the colon, which also passes this test, but its rate stays 0 and is refused below.
        const bool isNumber = std::from_chars(line.data() + colon + 1, end, perDollar).ptr == end;
        // The list gives units per dollar and the table needs the inverse: `"eur": 0.8,` becomes
        // eur:0.8 and is stored as 1.25. For a repeated code, emplace keeps the first rate.
        if (isNumber && perDollar > 0)
            Engine::Get<Rates>().usdConversionRate.emplace(line.substr(0, colon), 1 / perDollar);
    }
}

} // namespace Vexmoor::Master
