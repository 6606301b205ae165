/// A line of the log console, and how it is drawn.
#pragma once

#include <memory>
#include <string>

#include <fmt/core.h>

#include "platform/canvas/TextStyle.h"

class Texture;

namespace Tallowick::LogConsole::Console {

struct EntryStyle {
    TextStyle text;
    std::shared_ptr<Texture> background;
};

/// A stretch of an entry's text that is picked out.
struct HighlightData {
    const int index;
    const int length;

    std::string ToString() const { return fmt::format("HighlightData {{ Index = {}, Length = {} }}", index, length); }
    bool operator==(const HighlightData&) const = default;
};

namespace Entries {

class ILogEntry {
public:
    virtual ~ILogEntry() = default;

    virtual void Draw(const EntryStyle& style) = 0;
};

} // namespace Entries
} // namespace Tallowick::LogConsole::Console
