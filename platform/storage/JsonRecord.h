/// Reading and writing records as JSON. A record lists its members, in order, one line each:
///
///     void Members(JsonMembers& member) {
///         member("Money", money);
///         member.Check("Money", money >= 0, "must not be negative");
///     }
///
/// A member may be a bool, number, string, enumeration, vector (`[x, y, z]`), rotation (Euler angles), `Color`
/// ("#RRGGBB"), `Curve`, `Json`, another record, a class with `ToJson` and `FromJson`, or a `std::vector`,
/// `std::optional`, `std::shared_ptr` or string-keyed `std::map` of those. Headers need only `class JsonMembers;`.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Make.h"
#include "platform/core/NamedEnum.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/storage/Json.h"

/// A missing member always keeps its default. A save may hold unknown members; in an asset they are errors.
enum class JsonSource { Save, Asset };

/// A value being read, and where it came from. It borrows the value and the reader it was made from.
class JsonReader {
public:
    JsonReader(const Json& value, std::string fileName, JsonSource source);

    const Json& Value() const { return _value; }
    JsonSource Source() const { return _source; }
    /// "file: a.b[2]".
    std::string Where() const;
    /// Throws `JsonError`, naming the file and the member.
    [[noreturn]] void Fail(std::string_view problem) const;

    JsonReader Child(const Json& value, std::string_view name) const;
    JsonReader Item(std::size_t index) const;
    std::size_t ItemCount() const;
    const std::vector<Json::Member>& Members() const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Quat& value) const;
    void Read(Color& value) const;
    void Read(Curve& value) const;
    void Read(Json& value) const { value = _value; }

    template <class T>
    void Read(std::vector<T>& list) const {
        list.clear();
        for (std::size_t i = 0, count = ItemCount(); i < count; ++i) list.push_back(Item(i).As<T>());
    }

    template <class T>
    void Read(std::map<std::string, T>& map) const {
        map.clear();
        for (const Json::Member& member : Members()) Child(member.value, member.name).Read(map[member.name]);
    }

    template <class T>
    void Read(std::optional<T>& value) const {
        value.reset();
        if (!_value.IsNull()) Read(value.emplace());
    }

    /// Null is refused; a record that may be absent is a `std::optional`.
    template <class T>
    void Read(std::shared_ptr<T>& value) const {
        value = Make<T>();
        Read(*value);
    }

    template <class T>
    void Read(T& value) const;

    /// The bound of every number in an asset that has no narrower one of its own.
    static constexpr double MaxAssetNumber = 10'000;

private:
    int ReadEnum(const EnumNames& names) const;
    void RefuseOutOfPlay(double value) const;

    const Json& _value;
    const JsonReader* _parent = nullptr;
    std::string _name;
    JsonSource _source;
};

/// What a record's `Members` is given, both to read it and to write it.
class JsonMembers {
public:
    explicit JsonMembers(const JsonReader& reader);
    explicit JsonMembers(Json& written) : _written(&written) {}

    template <class T>
    void operator()(std::string_view name, T& value);

    /// A member that an asset must hold, as no default would do. A save may still leave it out.
    template <class T>
    void Require(std::string_view name, T& value);
    /// A constraint on a member, tested when reading.
    void Check(std::string_view name, bool holds, std::string_view problem) const;
    /// A number of which play can use only `least` to `most`, such as a duration or a count: one far beyond is taken
    /// by nothing, and stalls play unseen.
    void Bound(std::string_view name, double value, double least, double most) const;
    bool IsReading() const { return _reader != nullptr; }
    void RefuseUnknownMembers() const;

private:
    const Json* Take(std::string_view name);

    const JsonReader* _reader = nullptr;
    Json* _written = nullptr;
    std::vector<const Json*> _taken;
};

Json ToJson(Vec2 value);
Json ToJson(Vec3 value);
Json ToJson(Quat value);
Json ToJson(Color value);
Json ToJson(const Curve& value);

/// Enumerations are written as integers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (
        std::is_constructible_v<Json, const T&> && !requires { *value; } && !requires { value.ToJson(); }) {
        return Json(value);
    } else if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (requires(T record, JsonMembers members) { record.Members(members); }) {
        Json written = Json::Dictionary();
        JsonMembers members(written);
        const_cast<T&>(value).Members(members);
        return written;
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json written = Json::Dictionary();
        for (const auto& [name, item] : value) written.Set(name, ToJson(item));
        return written;
    } else if constexpr (requires { value.begin(); }) {
        Json written = Json::List();
        for (const auto& item : value) written.Append(ToJson(item));
        return written;
    } else {
        return value ? ToJson(*value) : Json();
    }
}

/// Throws `JsonError`, naming `fileName` and the member at fault.
template <class T>
T FromJson(const Json& json, std::string fileName, JsonSource source = JsonSource::Save) {
    return JsonReader(json, std::move(fileName), source).As<T>();
}

/// As `Json::Parse`, with the file's name in the error.
Json ParseJsonFile(std::string_view text, std::string_view fileName);

template <class T>
void JsonReader::Read(T& value) const {
    if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(NamesOf(T{})));
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(
            NamedEnum<T>,
            "only an enumeration that knows its members can be read, so that a number out of range is refused");
    } else if constexpr (requires { T::FromJson(*this); }) {
        value = T::FromJson(*this);
    } else {
        JsonMembers members(*this);
        value.Members(members);
        members.RefuseUnknownMembers();
    }
}

template <class T>
void JsonMembers::Require(std::string_view name, T& value) {
    if (_reader && _reader->Source() == JsonSource::Asset && !_reader->Value().Find(name))
        _reader->Child(_reader->Value(), name).Fail("is missing");
    (*this)(name, value);
}

template <class T>
void JsonMembers::operator()(std::string_view name, T& value) {
    if (_written) {
        _written->Set(std::string(name), ToJson(value));
    } else if (const Json* found = Take(name)) {
        _reader->Child(*found, name).Read(value);
    }
}
