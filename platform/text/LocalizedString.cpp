/*
 * Turns a table and an entry into text in the current language. The language, its loaded tables
 * and the change event live in one `Texts`, which `FindEntry` fills one table at a time, on first
 * use. `Resolve` looks the entry up anew on each call, so an existing string follows a change of
 * language.
 */
#include "platform/text/LocalizedString.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/storage/Assets.h"

namespace {

using TextTable = std::map<std::string, std::string>;

struct Texts {
    std::string language = "en";
    // References into a `std::map` survive the loading of further tables: `Resolve` holds one to
    // its pattern while its arguments resolve.
    std::map<std::string, TextTable> tables;
    Event<> onLanguageChanged;
};

Texts& TheTexts() {
    static Texts texts;
    return texts;
}

// Null if the table or the entry is missing. The pointer leads into the loaded tables and is good
// until `SetLanguage` clears them.
const std::string* FindEntry(const std::string& table, const std::string& entry) {
    // A table's name can come from a save, and must not lead out of the texts' folder.
    if (table.find('/') != std::string::npos) return nullptr;
    Texts& texts = TheTexts();
    auto loaded = texts.tables.find(table);
    if (loaded == texts.tables.end()) {
        const std::string file = "texts/" + texts.language + "/" + table + ".json";
        // A missing file is kept as an empty table, so it is looked for once per language, not on
        // each call.
        loaded = texts.tables.emplace(table, Assets::Exists(file) ? Assets::Load<TextTable>(file) : TextTable()).first;
    }
    const auto found = loaded->second.find(entry);
    return found == loaded->second.end() ? nullptr : &found->second;
}

std::string MissingText(const std::string& table, const std::string& entry) {
    return fmt::format("assets/texts/{}/{}.json has no entry \"{}\"", Localization::Language(), table, entry);
}

} // namespace

LocalizedString::LocalizedString(std::string table, std::string entry)
    : _table(std::move(table)), _entry(std::move(entry)) {
    if (!_table.empty() && !IsEmpty() && !FindEntry(_table, _entry)) Log::Error("{}", MissingText(_table, _entry));
}

LocalizedString LocalizedString::Literal(std::string text) {
    return {"", std::move(text)};
}

std::string LocalizedString::Resolve() const {
    const std::string* found = _table.empty() ? nullptr : FindEntry(_table, _entry);
    // A literal shows its own text, and a missing entry shows its name.
    const std::string& pattern = found ? *found : _entry;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isMark = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A mark holds one character: "{1}" gives 1 and takes the second argument, while "{10}" is
        // no mark. A character below '0' wraps round to a huge index, so it fails the next check
        // and the brace stays as text. What an argument adds is not searched for marks again.
        const auto argument = isMark ? static_cast<std::size_t>(pattern[i + 1] - '0') : _arguments.size();
        if (argument < _arguments.size()) {
            text += _arguments[argument].Resolve();
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

bool LocalizedString::operator==(const LocalizedString& other) const = default;

Json LocalizedString::ToJson() const {
    Json json = Json::Dictionary({{"table", _table}, {"entry", _entry}});
    if (!_arguments.empty()) json.Set("arguments", ::ToJson(_arguments));
    return json;
}

LocalizedString LocalizedString::FromJson(const JsonReader& reader) {
    LocalizedString text;
    if (reader.Value().IsString()) {
        const std::string& path = reader.Value().AsString();
        if (path.empty()) return text;
        // Only the first slash divides: "Menu/a/b" is the entry "a/b" of "Menu".
        const std::size_t slash = path.find('/');
        if (slash == std::string::npos) reader.Fail("expected \"Table/entry\"");
        text._table = path.substr(0, slash);
        text._entry = path.substr(slash + 1);
    } else if (!reader.Value().IsNull()) {
        JsonMembers member(reader);
        member("table", text._table);
        member("entry", text._entry);
        member("arguments", text._arguments);
        member.RefuseUnknownMembers();
    }
    // Only an asset is refused for a missing entry; a save still loads, and the text shows the
    // entry's name.
    if (reader.Source() == JsonSource::Asset && !text._table.empty() && !FindEntry(text._table, text._entry)) {
        reader.Fail(MissingText(text._table, text._entry));
    }
    return text;
}

const std::string& Localization::Language() {
    return TheTexts().language;
}

void Localization::SetLanguage(const std::string& language) {
    // Checked before anything changes, so a refused language leaves the current one in place.
    if (!Assets::Exists("texts/" + language)) throw std::invalid_argument("There are no texts in \"" + language + "\"");
    TheTexts().language = language;
    // The old tables must go before the event, or listeners that resolve their texts would get the
    // former language again.
    TheTexts().tables.clear();
    OnLanguageChanged()();
}

Event<>& Localization::OnLanguageChanged() {
    return TheTexts().onLanguageChanged;
}

bool Localization::HasEntry(const std::string& table, const std::string& entry) {
    return FindEntry(table, entry) != nullptr;
}
