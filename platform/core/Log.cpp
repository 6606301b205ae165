#include "platform/core/Log.h"

#include <cstdio>

namespace {

LogLevel printedLevel = LogLevel::Warning;

} // namespace

void Log::Write(LogLevel level, const std::string& text) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    if (level >= printedLevel) std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], text.c_str());
    OnLine()(level, text);
}

Event<LogLevel, const std::string&>& Log::OnLine() {
    static Event<LogLevel, const std::string&> onLine;
    return onLine;
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}
