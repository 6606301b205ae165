/// The log console's helpers for colours, texts, textures, types and lists.
#pragma once

#include <ranges>
#include <string>
#include <typeindex>
#include <vector>

#include "devtools/console/ILogEntry.h"
#include "devtools/console/LogConsole.h"
#include "platform/core/Lists.h"

namespace Tallowick::LogConsole::Utils {

namespace ColorUtils {

/// Throws `std::out_of_range` for a value that is no member.
std::string GetHex(Shared::LogMessageType logMessageType);
Color GetColor(Shared::LogMessageType logMessageType);
std::string ColorText(const std::string& hex, const std::string& text);

} // namespace ColorUtils

namespace StringUtils {

std::string RemoveTags(std::string text);
/// "MaxBufferSize" gives "Max Buffer Size".
std::string AddSpaces(const std::string& camelizedName);

} // namespace StringUtils

namespace TextureUtils {

std::shared_ptr<Texture> CreateTexture(Color color, int width, int height);
Console::EntryStyle CreateBackground(Color color);

} // namespace TextureUtils

class TypeUtils {
public:
    /// A program cannot list its own classes, so each is made known once, under every base that it is asked for by.
    template <class Base, std::derived_from<Base> Subclass>
    static void Register() {
        const std::type_index type = typeid(Subclass);
        if (type != typeid(Base) && !Contains(_subclasses<Base>, type)) _subclasses<Base>.push_back(type);
    }

    template <class Base>
    static std::vector<std::type_index> GetAllSubclasses() {
        return _subclasses<Base>;
    }

private:
    template <class Base>
    static inline std::vector<std::type_index> _subclasses;
};

namespace CollectionUtils {

/// A view from the last item to the first, which borrows the list.
template <class List>
auto Invert(const List& items) {
    return std::views::reverse(items);
}

} // namespace CollectionUtils
} // namespace Tallowick::LogConsole::Utils
