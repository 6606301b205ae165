/// Reads every file of `assets/` that play will use, so that a fault in one stops the start with its name, instead of
/// turning up when the file is first needed.
#pragma once

#include <string>

namespace Content {

/// Throws, naming the file and the member at fault.
void ReadAllAssets();
/// One file of `assets/`, such as "config/PrisonerConfig.json", with what it names.
void ReadAsset(const std::string& file);

} // namespace Content
