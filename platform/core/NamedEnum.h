/// Enumerations that know the names of their members.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EnumNames {
public:
    struct Member {
        std::string name;
        int value;
    };

    /// From the text between an enumeration's braces. Explicit values are decimal numbers.
    explicit EnumNames(std::string_view declaration);

    /// The number as text for a value that is no member.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<Member>& Members() const { return _members; }

private:
    std::vector<Member> _members;
};

/// Declares `enum class Name { ... }` at namespace scope. Assets may then write its members by name.
#define NAMED_ENUM(Name, ...)                       \
    enum class Name;                                \
    inline const EnumNames& NamesOf(Name) {         \
        static const EnumNames names(#__VA_ARGS__); \
        return names;                               \
    }                                               \
    enum class Name { __VA_ARGS__ }

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// In declaration order.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : NamesOf(Enum{}).Members()) values.push_back(static_cast<Enum>(member.value));
    return values;
}
