/*
 * Converts between JSON text and `Json` values, with nlohmann's ordered tree as the step between.
 * Reading scans the text for depth, lets the library parse it, then copies the tree into `Json`;
 * writing builds a library tree and dumps it. A `Json` carries a field for each sort of content,
 * and `_kind` says which one counts. The typed accessors go through `Expect`, so a wrong kind ends
 * in a `JsonError` that names both kinds.
 */
#include "platform/storage/Json.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

namespace {

using Parsed = nlohmann::ordered_json;

// Deeper than any record, and shallow enough that converting it cannot overflow the stack.
constexpr int DeepestNesting = 64;

// The library builds and copies a tree recursively, so a deep one is refused before the library sees it. Text that
// is not JSON is left for the library to name its fault.
void RefuseDeepNesting(std::string_view text) {
    // Counts open brackets outside strings: `{"a":[1]}` reaches 2. The 64th level passes and the
    // 65th throws.
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInText) {
            if (c == '\\') {
                // Skips the escaped character, so that the quote in `\"` does not end the string
                // and expose brackets in it to the count.
                ++i;
            } else if (c == '"') {
                isInText = false;
            }
        } else if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestNesting) throw JsonError("it is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Json FromParsed(const Parsed& value, int depth = 0) {
    if (depth > DeepestNesting) throw JsonError("it is nested too deeply");
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the integer test, which is also true for unsigned values:
    // 9223372036854775808 does not fit an `int64_t`, so it becomes a real, with a double's
    // precision.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) return value.get<double>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};

    Json converted = value.is_array() ? Json::List() : Json::Dictionary();
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (value.is_array()) {
            converted.Append(FromParsed(*item, depth + 1));
        } else {
            converted.Set(item.key(), FromParsed(*item, depth + 1));
        }
    }
    return converted;
}

// Null leaves the switch with the default library value, which is null. Lists and dictionaries
// recurse, keeping their order.
Parsed ToParsed(const Json& value) {
    Parsed converted;
    switch (value.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return value.AsBool();
        case Json::Kind::Integer: return value.AsInteger();
        case Json::Kind::Real: return value.AsNumber();
        case Json::Kind::String: return value.AsString();
        case Json::Kind::List:
            converted = Parsed::array();
            for (const Json& item : value.Items()) converted.push_back(ToParsed(item));
            break;
        case Json::Kind::Dictionary:
            converted = Parsed::object();
            for (const Json::Member& member : value.Members()) converted[member.name] = ToParsed(member.value);
            break;
    }
    return converted;
}

std::string Write(const Json& value, int indent) {
    // An indent of -1 gives one line. Bytes that are not valid UTF-8 are replaced, where the
    // library's default would throw and lose the whole write.
    return ToParsed(value).dump(indent, ' ', false, Parsed::error_handler_t::replace);
}

// Goes through the shortest decimal text: 0.1f widened directly would be written as
// 0.10000000149011612, but its shortest text "0.1" reads back as the double 0.1. Narrowing that
// gives the same float.
double ShortestDoubleFor(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

} // namespace

Json::Json() = default;
// A bool lives in `_integer` as 0 or 1, where `AsBool` looks for it.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
Json::Json(float value) : Json(ShortestDoubleFor(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares the kind and every field, so the integer 1 differs from the real 1.0, and dictionaries
// with the same members in another order differ.
bool Json::operator==(const Json& other) const = default;

Json Json::List(std::vector<Json> items) {
    Json list;
    list._kind = Kind::List;
    list._items = std::move(items);
    return list;
}

Json Json::Dictionary(std::vector<Member> members) {
    Json dictionary;
    dictionary._kind = Kind::Dictionary;
    dictionary._members = std::move(members);
    return dictionary;
}

Json Json::Dictionary() {
    return Dictionary(std::vector<Member>());
}

Json Json::Parse(std::string_view text) {
    try {
        RefuseDeepNesting(text);
        // Depth errors are already `JsonError` and pass the catch below untouched; only the
        // library's own exceptions are translated.
        return FromParsed(Parsed::parse(text));
    } catch (const Parsed::exception& error) {
        // The library's message opens with its own error code in brackets.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump() const {
    return Write(*this, -1);
}

std::string Json::DumpIndented() const {
    return Write(*this, 4);
}

void Json::Expect(Kind kind) const {
    // Indexed by `Kind`, so the order here must follow the enumeration. A new kind needs its name
    // at the same position.
    constexpr const char* names[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "a record"};
    if (_kind == kind) return;
    throw JsonError(std::string("expected ") + names[static_cast<int>(kind)] + " but found " +
                    names[static_cast<int>(_kind)]);
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

std::int64_t Json::AsInteger() const {
    // Does not convert: 3.0 is parsed as a real, and is refused here though its value is whole.
    Expect(Kind::Integer);
    return _integer;
}

double Json::AsNumber() const {
    // Whole numbers count as numbers, so a file may say 3 where a real is wanted. Beyond 2^53 the
    // result may be rounded.
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    Expect(Kind::Real);
    return _real;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::List);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Dictionary);
    return _members;
}

const Json& Json::At(std::string_view name) const {
    // A value of another kind has no members, so it too is reported as the name missing.
    const Json* found = Find(name);
    if (!found) throw JsonError("\"" + std::string(name) + "\" is missing");
    return *found;
}

const Json* Json::Find(std::string_view name) const {
    // A linear search in insertion order. The pointer leads into `_members`, so adding or removing
    // a member can leave it dangling.
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? nullptr : &found->value;
}

void Json::Set(std::string name, Json value) {
    if (IsNull()) _kind = Kind::Dictionary;
    Expect(Kind::Dictionary);
    const auto found = std::ranges::find(_members, name, &Member::name);
    // The name is moved only once the search has finished with it.
    if (found == _members.end()) return _members.push_back({std::move(name), std::move(value)});
    found->value = std::move(value);
}

void Json::Remove(std::string_view name) {
    // Has no kind check: a value that is no dictionary has no members and stays as it is.
    std::erase_if(_members, [name](const Member& member) { return member.name == name; });
}

void Json::Append(Json item) {
    if (IsNull()) _kind = Kind::List;
    Expect(Kind::List);
    _items.push_back(std::move(item));
}
