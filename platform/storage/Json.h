/// A JSON value whose objects keep their members in insertion order.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, List, Dictionary };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the fewest digits that give the same float back.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json List(std::vector<Json> items = {});
    /// `Json::Dictionary({{"level", 3}, {"name", "Sam"}})`.
    static Json Dictionary(std::vector<Member> members);
    static Json Dictionary();
    /// Throws `JsonError`.
    static Json Parse(std::string_view text);

    /// On one line.
    std::string Dump() const;
    std::string DumpIndented() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsDictionary() const { return _kind == Kind::Dictionary; }

    // These throw `JsonError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    const Json& At(std::string_view name) const;

    /// Null when absent, or when this is no dictionary.
    const Json* Find(std::string_view name) const;
    /// Replaces the member in place or adds it at the end. A null value becomes a dictionary.
    void Set(std::string name, Json value);
    void Remove(std::string_view name);
    /// A null value becomes a list.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};
