/// The library's older, flat settings. Nothing reads them; `Settings` took their place.
#pragma once

#include <map>
#include <string>

namespace Vexmoor::Master {

struct VexmoorSettings {
    /// By the name of the setting.
    std::map<std::string, std::string> adUnitIds;
    std::map<std::string, bool> switches;
};

} // namespace Vexmoor::Master
