/// The log console's settings and layers.
#pragma once

#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Color.h"

// Holds the console's settings with their defaults, and its layers, each a name and a colour kept
// as hex text. The text is parsed anew at each `GetColor`, so a change to `hex` takes effect at
// the next call.
class JsonMembers;

namespace Tallowick::LogConsole::Console::Config {

struct Layer {
    std::string name;
    std::string hex;

    static Layer Undefined() { return {"Undefined", "#FFFFFF"}; }
    /// Transparent black when `hex` is no colour.
    Color GetColor() const { return Color::Parse(hex).value_or(Color::Clear()); }

    void Members(JsonMembers& member);
};

struct ConsoleConfig {
    int maxEntries = 5000;
    int maxBufferSize = 20;
    // Starts empty; `Layer::Undefined` is not in it by default.
    std::vector<Layer> layers;
    std::vector<std::string> gameStartCommands;
    Key upKey = Key::U;
    Key leftKey = Key::H;
    Key downKey = Key::J;
    Key rightKey = Key::K;
    std::string exportTableFont = "Consolas";
    bool alsoAddTimeBetweenEntries = true;

    void Members(JsonMembers& member);
};

} // namespace Tallowick::LogConsole::Console::Config
