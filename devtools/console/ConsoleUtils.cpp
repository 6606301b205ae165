/*
 * Supplies the console's small helpers: a colour for each message type, colour tags put round a
 * text, tags removed, camel-case names spaced out, and plain one-colour textures.
 */
#include "devtools/console/ConsoleUtils.h"

#include "platform/pictures/Texture.h"

namespace Tallowick::LogConsole::Utils {

std::string ColorUtils::GetHex(Shared::LogMessageType logMessageType) {
    switch (logMessageType) {
        case Shared::LogMessageType::Unimportant: return "#ababab";
        case Shared::LogMessageType::Info: return "#ffffff";
        case Shared::LogMessageType::Warning: return "#fceba8";
        case Shared::LogMessageType::Error: return "#cc6666";
    }
    // Reached only by a value outside the four cases above.
    throw std::out_of_range("logMessageType");
}

Color ColorUtils::GetColor(Shared::LogMessageType logMessageType) {
    return Color::Parse(GetHex(logMessageType)).value();
}

std::string ColorUtils::ColorText(const std::string& hex, const std::string& text) {
    return "<color=" + hex + ">" + text + "</color>";
}

std::string StringUtils::RemoveTags(std::string text) {
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        // A tag does not run over the end of a line.
        const std::size_t close = text.find_first_of(">\n", open);
        if (close != std::string::npos && text[close] == '>') {
            text.erase(open, close - open + 1);
        } else {
            // With no closing bracket on the line, the opening one stays as text. The search goes
            // on from the line break, or ends when `open` becomes `npos`.
            open = close;
        }
    }
    return text;
}

std::string StringUtils::AddSpaces(const std::string& camelizedName) {
    std::string spaced;
    for (unsigned char letter : camelizedName) {
        // Each capital and each digit gets its own space: "MaxHP2" becomes " Max H P 2", and the
        // trimming below removes the leading one.
        if (std::isupper(letter) || std::isdigit(letter)) spaced += ' ';
        spaced += static_cast<char>(letter);
    }
    constexpr const char* Blanks = " \t\r\n";
    // For a blank name `find_last_not_of` gives `npos`, and adding 1 wraps round to 0, so
    // everything is erased.
    spaced.erase(spaced.find_last_not_of(Blanks) + 1);
    return spaced.erase(0, spaced.find_first_not_of(Blanks));
}

std::shared_ptr<Texture> TextureUtils::CreateTexture(Color color, int width, int height) {
    return std::make_shared<Texture>(width, height, color);
}

Console::EntryStyle TextureUtils::CreateBackground(Color color) {
    return {.background = CreateTexture(color, 1, 1)};
}

} // namespace Tallowick::LogConsole::Utils
