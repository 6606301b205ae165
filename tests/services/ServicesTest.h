/// The fixture for the services library on its own, over the local services and the engine's replaced clock.
#pragma once

#include <string>
#include <vector>

#include "services/master/core/Settings.h"
#include "tests/support/EngineTest.h"

/// What "analytics.jsonl" has gained since the last call, each line as "service event parameters".
class AnalyticsLog {
public:
    std::vector<std::string> Take();

private:
    std::size_t _bytesTaken = 0;
};

class ServicesTest : public EngineTest {
protected:
    /// Every format has an id, and no banner is wanted.
    ServicesTest();

    /// With `_settings`, and runs until every format is preloaded.
    void StartServices();

    Vexmoor::Master::Settings _settings;
    AnalyticsLog _log;
};

/// Real seconds, in frames of a quarter of one.
void Pass(float seconds);
/// Ends the ad on the screen, by watching it or by closing it early. False if there is none.
bool EndAd(bool watchesToTheEnd = true);
