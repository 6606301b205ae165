/*
 * Reads `Json` values into typed C++ values and writes the basic types back. Each `JsonReader`
 * points to the reader it came from, so a failure deep in a record can spell out its whole place
 * in the file. `JsonMembers` runs a record's list of members over such a reader and notes what was
 * asked for; once the list is done, `RefuseUnknownMembers` can find what an asset holds beyond it.
 * Number reads apply a general limit to assets but not to saves.
 */
#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/core/Lists.h"

namespace {

/// One of `Json`'s typed readings, with the place added to its error.
template <class Result>
Result Expect(const JsonReader& reader, Result (Json::*read)() const) {
    // `Fail` does not return, so the catch needs no result of its own.
    try {
        return (reader.Value().*read)();
    } catch (const JsonError& error) {
        reader.Fail(error.what());
    }
}

template <class Vector>
void ReadVector(const JsonReader& reader, Vector& vector) {
    // The count must match exactly, so a surplus number is an error instead of being silently
    // dropped.
    if (reader.ItemCount() != static_cast<std::size_t>(Vector::length())) {
        reader.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) reader.Item(i).Read(vector[i]);
}

} // namespace

JsonReader::JsonReader(const Json& value, std::string fileName, JsonSource source)
    : _value(value), _name(std::move(fileName)), _source(source) {}

std::string JsonReader::Where() const {
    if (!_parent) return _name;
    // The first step below the file gets ": ", an index gets nothing and a member gets a dot. So
    // file, `a`, `b` and `[2]` join as "file: a.b[2]".
    const char* separator = !_parent->_parent ? ": " : _name.starts_with('[') ? "" : ".";
    return _parent->Where() + separator + _name;
}

void JsonReader::Fail(std::string_view problem) const {
    // A name or a text from the file may hold a NUL, which would end the message where it stands.
    std::string message;
    for (const char c : fmt::format("{}: {}", Where(), problem)) {
        if (c == '\0') {
            message += "\\x00";
        } else {
            message += c;
        }
    }
    throw JsonError(message);
}

JsonReader JsonReader::Child(const Json& value, std::string_view name) const {
    JsonReader child(value, std::string(name), _source);
    // The child keeps this reader's address, so this reader must outlive it. The source is handed
    // down as well, so asset rules hold at every depth.
    child._parent = this;
    return child;
}

JsonReader JsonReader::Item(std::size_t index) const {
    // Checked before the unchecked `[]` below. With 2 items, index 2 fails with "expected at least
    // 3 items".
    if (index >= ItemCount()) Fail(fmt::format("expected at least {} items", index + 1));
    return Child(_value.Items()[index], "[" + std::to_string(index) + "]");
}

std::size_t JsonReader::ItemCount() const {
    return Expect(*this, &Json::Items).size();
}

const std::vector<Json::Member>& JsonReader::Members() const {
    return Expect(*this, &Json::Members);
}

void JsonReader::Read(bool& value) const {
    value = Expect(*this, &Json::AsBool);
}

void JsonReader::Read(int& value) const {
    // Reading the wide type first applies the asset limit too, and lets 3000000000 in a save be
    // refused instead of wrapped.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    value = static_cast<int>(wide);
}

void JsonReader::Read(std::int64_t& value) const {
    value = Expect(*this, &Json::AsInteger);
    RefuseOutOfPlay(static_cast<double>(value));
}

void JsonReader::Read(float& value) const {
    const auto wide = As<double>();
    // Tested while still a double, since converting a value beyond float's range is undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(wide);
}

void JsonReader::Read(double& value) const {
    value = Expect(*this, &Json::AsNumber);
    RefuseOutOfPlay(value);
}

// Both ends are allowed: 10000 passes and 10001 fails. Written as a negated `<=`, the test also
// refuses NaN, for which every comparison is false.
void JsonReader::RefuseOutOfPlay(double value) const {
    // No price, count, duration or distance that play can use comes near, and one far beyond stalls play unseen.
    if (_source == JsonSource::Asset && !(std::abs(value) <= MaxAssetNumber))
        Fail(fmt::format("{} is beyond what play can use: it must lie from {} to {}", value, -MaxAssetNumber,
                         MaxAssetNumber));
}

void JsonReader::Read(std::string& value) const {
    value = Expect(*this, &Json::AsString);
}

void JsonReader::Read(Vec2& value) const {
    ReadVector(*this, value);
}

void JsonReader::Read(Vec3& value) const {
    ReadVector(*this, value);
}

void JsonReader::Read(Quat& value) const {
    // The file holds three Euler angles, not four components; `ToJson(Quat)` writes the same form.
    value = Math::Euler(As<Vec3>());
}

void JsonReader::Read(Color& value) const {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#F28C28\"");
    value = *color;
}

void JsonReader::Read(Curve& value) const {
    Read(value.keys);
    for (std::size_t i = 1; i < value.keys.size(); ++i) {
        // Equal times are refused as well: 0, 1, 1 fails at the third key. A curve with no key or
        // one key passes.
        if (value.keys[i].x <= value.keys[i - 1].x) Fail("the times of a curve must rise");
    }
}

int JsonReader::ReadEnum(const EnumNames& names) const {
    // Text is looked up as a member's name. Anything else must be a whole number that equals a
    // member's value, which is the form `ToJson` writes.
    if (!_value.IsString()) {
        const int number = As<int>();
        const auto& members = names.Members();
        if (std::ranges::none_of(members, [number](const EnumNames::Member& member) { return member.value == number; }))
            Fail(fmt::format("{} is not one of its values", number));
        return number;
    }
    const std::optional<int> value = names.ValueOf(_value.AsString());
    if (!value) Fail(fmt::format("\"{}\" is not one of its values", _value.AsString()));
    return *value;
}

JsonMembers::JsonMembers(const JsonReader& reader) : _reader(&reader) {
    // `Members` also refuses a value that is no record. Without that, `Find` would return null for
    // every name and the record would quietly keep its defaults.
    _taken.reserve(reader.Members().size());
}

void JsonMembers::Check(std::string_view name, bool holds, std::string_view problem) const {
    // Does nothing when writing. The child is made only to put `name` into the error's place, so
    // it works for an absent member too.
    if (_reader && !holds) _reader->Child(_reader->Value(), name).Fail(problem);
}

void JsonMembers::Bound(std::string_view name, double value, double least, double most) const {
    Check(name, least <= value && value <= most,
          fmt::format("{} is beyond what play can use: it must lie from {} to {}", value, least, most));
}

void JsonMembers::RefuseUnknownMembers() const {
    if (!_reader || _reader->Source() != JsonSource::Asset) return;
    // Compares addresses, not names: a member is known if `Take` returned a pointer to its value.
    // This must therefore run after the record has listed all its members.
    for (const Json::Member& member : _reader->Members())
        Check(member.name, Contains(_taken, &member.value), "unknown member");
}

const Json* JsonMembers::Take(std::string_view name) {
    // A missing name adds a null, which matches no member's address.
    return _taken.emplace_back(_reader->Value().Find(name));
}

Json ToJson(Vec2 value) {
    return Json::List({value.x, value.y});
}

Json ToJson(Vec3 value) {
    return Json::List({value.x, value.y, value.z});
}

Json ToJson(Quat value) {
    return ToJson(Math::EulerAngles(value));
}

Json ToJson(Color value) {
    // The clamp keeps each channel to two digits: 0.2 gives 51, so "33", and 1.5 gives "FF" where
    // it would otherwise need three digits. Alpha is written even when opaque.
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

Json ToJson(const Curve& value) {
    return ToJson(value.keys);
}

Json ParseJsonFile(std::string_view text, std::string_view fileName) {
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        // No reader exists yet at this stage, so the file's name is added here.
        throw JsonError(fmt::format("{}: {}", fileName, error.what()));
    }
}
