/// A text for the player: an entry of a table in `assets/texts/<language>/<Table>.json`, with its arguments.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"

class Json;
class JsonReader;

/// An entry marks its arguments {0}, {1} and so on. In an asset it is written "Table/entry".
class LocalizedString {
public:
    LocalizedString() = default;
    /// An entry that does not exist is reported here, not when it is first shown.
    LocalizedString(std::string table, std::string entry);

    /// The same in every language: a number, a name.
    static LocalizedString Literal(std::string text);

    /// A copy with these arguments: strings, integers or other localised strings.
    template <class... Args>
    LocalizedString With(const Args&... args) const {
        LocalizedString copy = *this;
        copy._arguments = {AsArgument(args)...};
        return copy;
    }

    const std::string& Table() const { return _table; }
    const std::string& Entry() const { return _entry; }
    const std::vector<LocalizedString>& Arguments() const { return _arguments; }
    void SetArguments(std::vector<LocalizedString> arguments) { _arguments = std::move(arguments); }
    bool IsEmpty() const { return _entry.empty(); }

    /// In the current language; "" when empty.
    std::string Resolve() const;

    bool operator==(const LocalizedString& other) const;
    Json ToJson() const;
    static LocalizedString FromJson(const JsonReader& reader);

private:
    static LocalizedString AsArgument(const LocalizedString& text) { return text; }
    static LocalizedString AsArgument(const std::string& text) { return Literal(text); }
    static LocalizedString AsArgument(int number) { return Literal(std::to_string(number)); }

    // A literal has no table and keeps its text as the entry.
    std::string _table;
    std::string _entry;
    std::vector<LocalizedString> _arguments;
};

namespace Localization {

/// "en" at first.
const std::string& Language();
void SetLanguage(const std::string& language);
/// Labels refresh on this.
Event<>& OnLanguageChanged();
bool HasEntry(const std::string& table, const std::string& entry);

} // namespace Localization
