/// The log console's entry points. Only an editor would show what is logged, so here they do nothing.
#pragma once

#include <string_view>

#include "platform/core/NamedEnum.h"

namespace Tallowick::LogConsole::Shared {

NAMED_ENUM(LogMessageType, Unimportant, Info, Warning, Error);

} // namespace Tallowick::LogConsole::Shared

namespace Tallowick::LogConsole::API::LogConsole {

using Shared::LogMessageType;
using Text = std::string_view;

constexpr Text PlusSign = "<color=#6ec077>+</color>";
constexpr Text MinusSign = "<color=#cc6666>-</color>";

inline void LogLayer(Text /*message*/, Text /*layerName*/, LogMessageType, Text /*prefix*/ = {}, Text /*tag*/ = {}) {}
inline void LogLayer(Text /*message*/, Text /*layerName*/, Text /*textColor*/, LogMessageType, Text /*prefix*/ = {},
                     Text /*tag*/ = {}) {}
inline void Log(Text /*message*/, LogMessageType) {}
inline void Log(Text /*message*/, Text /*textColor*/, LogMessageType) {}
inline void ExecuteStartupCommands() {}

} // namespace Tallowick::LogConsole::API::LogConsole
