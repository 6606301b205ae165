/// Sets of the members of a flags enumeration.
#pragma once

#include <climits>

#include "platform/storage/JsonRecord.h"

namespace Vexmoor::Master {

/// In JSON it is a list of names, or "All".
template <class Flag>
struct Mask {
    constexpr Mask() = default;
    constexpr Mask(Flag flag) : bits(static_cast<int>(flag)) {}
    constexpr explicit Mask(int bits) : bits(bits) {}

    // INT_MAX sets all bits but the sign, more than any enumeration here uses.
    static constexpr Mask All() { return Mask(INT_MAX); }
    static constexpr Mask AllExcept(Mask flags) { return Mask(INT_MAX & ~flags.bits); }

    // `Has` wants every flag given, `Overlaps` just one: 5 has not 6, yet overlaps it in bit 4. An
    // empty argument is always had and never overlapped.
    constexpr bool Has(Mask flags) const { return (bits & flags.bits) == flags.bits; }
    constexpr bool Overlaps(Mask flags) const { return (bits & flags.bits) != 0; }
    constexpr Mask operator|(Mask other) const { return Mask(bits | other.bits); }

    // Writes the number, which `FromJson` accepts besides names and "All".
    Json ToJson() const { return bits; }

    static Mask FromJson(const JsonReader& reader) {
        if (reader.Value() == Json("All")) return All();
        if (reader.Value().IsNumber()) return Mask(reader.As<int>());
        Mask mask;
        for (Flag flag : reader.As<std::vector<Flag>>()) mask = mask | flag;
        return mask;
    }

    int bits = 0;
};

} // namespace Vexmoor::Master
