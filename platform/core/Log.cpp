#include "platform/core/Log.h"

#include <cstdio>

namespace {

LogLevel printedLevel = LogLevel::Warning;
bool isMuted = false;

/// One line whatever the text holds: a control character, such as a newline in a name taken from a file, is written as
/// an escape, so that it can neither split the line nor steer the terminal.
std::string Printable(const std::string& text) {
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            printable += "\\n";
        } else if (c == '\t') {
            printable += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            printable += fmt::format("\\x{:02X}", byte);
        } else {
            printable += c;
        }
    }
    return printable;
}

} // namespace

void Log::Write(LogLevel level, const std::string& text) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    if (level >= printedLevel && !isMuted)
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], Printable(text).c_str());
    OnLine()(level, text);
}

Event<LogLevel, const std::string&>& Log::OnLine() {
    static Event<LogLevel, const std::string&> onLine;
    return onLine;
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

void Log::SetMuted(bool muted) {
    isMuted = muted;
}
