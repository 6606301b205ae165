/// The program's log. Warnings and errors go to the standard error stream; an error line always means a fault.
#pragma once

#include <string>

#include <fmt/core.h>

#include "platform/core/Event.h"

enum class LogLevel { Information, Warning, Error };

namespace Log {

void Write(LogLevel level, const std::string& text);

/// Raised for every line.
Event<LogLevel, const std::string&>& OnLine();

/// Lines below this level are not printed. `Warning` at first.
void SetPrintedLevel(LogLevel level);
/// Prints nothing more, as after the one line that says why the program stops. Lines still reach `OnLine`.
void SetMuted(bool isMuted);

template <class... Args>
void Information(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Information, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log
