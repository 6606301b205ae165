/*
 * Turns a placement path into one string: "weapons" and "bat" give "weapons.bat".
 */
#include "services/game/ads/AdPlacement.h"

#include <fmt/format.h>

std::string AdPlacement::GetCombinedPath() const {
    return fmt::format("{}", fmt::join(_path, "."));
}
