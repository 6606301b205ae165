/*
 * Gives each field of the console's settings and layers its JSON key. The keys are spelled out, so
 * a C++ field can be renamed without touching them.
 */
#include "devtools/console/ConsoleConfig.h"

#include "platform/storage/JsonRecord.h"

namespace Tallowick::LogConsole::Console::Config {

void Layer::Members(JsonMembers& member) {
    member("Name", name);
    member("Hex", hex);
}

// A new setting needs its line here as well as its field.
void ConsoleConfig::Members(JsonMembers& member) {
    member("MaxEntries", maxEntries);
    member("MaxBufferSize", maxBufferSize);
    member("Layers", layers);
    member("GameStartCommands", gameStartCommands);
    member("UpKey", upKey);
    member("LeftKey", leftKey);
    member("DownKey", downKey);
    member("RightKey", rightKey);
    member("ExportTableFont", exportTableFont);
    member("AlsoAddTimeBetweenEntries", alsoAddTimeBetweenEntries);
}

} // namespace Tallowick::LogConsole::Console::Config
