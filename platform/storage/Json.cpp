#include "platform/storage/Json.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace {

using Parsed = nlohmann::ordered_json;

// Deeper than any record, and shallow enough that copying, converting or destroying a tree cannot overflow the stack.
constexpr int DeepestNesting = 64;

// Trees are copied, converted and destroyed recursively, so a deep one is refused before anything is built. Text that
// is not JSON is left for the library to name its fault.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInText) {
            if (c == '\\') {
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

/// Builds the tree as the library reads the text, without a tree of the library's own in between. Its dictionaries
/// look a name up one member after another, so that a record of very many members, which a save padded by hand can
/// hold, would take time that grows with the square of its size. Here a repeated name is found at once and keeps its
/// first place and its last value, as it does there.
class Builder {
public:
    using Library = nlohmann::json_sax<Parsed>;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Library::number_integer_t value) { return Put(std::int64_t{value}); }
    bool number_unsigned(Library::number_unsigned_t value) {
        if (value > INT64_MAX) return Put(static_cast<double>(value));
        return Put(static_cast<std::int64_t>(value));
    }
    bool number_float(Library::number_float_t value, const Library::string_t&) { return Put(double{value}); }
    bool string(Library::string_t& value) { return Put(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(false); }
    bool key(Library::string_t& name) {
        _open.back().name = std::move(name);
        return true;
    }
    bool end_object() { return Close(Json::Dictionary(std::move(_open.back().members))); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(Json::List(std::move(_open.back().items))); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // The library's message opens with its own error code in brackets.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json Result() { return std::move(_result); }

private:
    struct Container {
        bool isList = false;
        std::vector<Json> items;
        std::vector<Json::Member> members;
        std::unordered_map<std::string, std::size_t> places;
        std::string name;
    };

    bool Open(bool isList) {
        if (_open.size() >= DeepestNesting) throw JsonError("it is nested too deeply");
        _open.push_back({.isList = isList});
        return true;
    }

    bool Close(Json container) {
        _open.pop_back();
        return Put(std::move(container));
    }

    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
            return true;
        }
        Container& container = _open.back();
        if (container.isList) {
            container.items.push_back(std::move(value));
            return true;
        }
        const auto [place, isNew] = container.places.try_emplace(container.name, container.members.size());
        if (isNew) {
            container.members.push_back({std::move(container.name), std::move(value)});
        } else {
            container.members[place->second].value = std::move(value);
        }
        return true;
    }

    std::vector<Container> _open;
    Json _result;
};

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
            // The library's dictionary would look each name up one member after another.
            Parsed::object_t& members = converted.get_ref<Parsed::object_t&>();
            std::unordered_map<std::string_view, std::size_t> places;
            for (const Json::Member& member : value.Members()) {
                const auto [place, isNew] = places.try_emplace(member.name, members.size());
                if (isNew) {
                    members.push_back({member.name, ToParsed(member.value)});
                } else {
                    std::next(members.begin(), static_cast<std::ptrdiff_t>(place->second))->second =
                        ToParsed(member.value);
                }
            }
            break;
    }
    return converted;
}

std::string Write(const Json& value, int indent) {
    return ToParsed(value).dump(indent, ' ', false, Parsed::error_handler_t::replace);
}

double ShortestDoubleFor(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

} // namespace

Json::Json() = default;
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
        Builder builder;
        Parsed::sax_parse(text, &builder);
        return builder.Result();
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
    Expect(Kind::Integer);
    return _integer;
}

double Json::AsNumber() const {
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
    const Json* found = Find(name);
    if (!found) throw JsonError("\"" + std::string(name) + "\" is missing");
    return *found;
}

const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? nullptr : &found->value;
}

void Json::Set(std::string name, Json value) {
    if (IsNull()) _kind = Kind::Dictionary;
    Expect(Kind::Dictionary);
    const auto found = std::ranges::find(_members, name, &Member::name);
    if (found == _members.end()) return _members.push_back({std::move(name), std::move(value)});
    found->value = std::move(value);
}

void Json::Remove(std::string_view name) {
    std::erase_if(_members, [name](const Member& member) { return member.name == name; });
}

void Json::Append(Json item) {
    if (IsNull()) _kind = Kind::List;
    Expect(Kind::List);
    _items.push_back(std::move(item));
}
