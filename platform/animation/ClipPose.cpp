/*
 * Turns the property names and numbers of a JSON dictionary into values by channel, and lays such
 * poses over one another. Reading splits each name into object, property and parts, finds or
 * appends the channel, and hands the numbers to the private `Apply`, which the public `Apply` and
 * `Overwrite` go through as well. A channel is an index into the caller's list, so a pose has
 * meaning only together with the list it was read with.
 */
#include "platform/animation/ClipPose.h"

#include "platform/core/Lists.h"
#include "platform/storage/JsonRecord.h"

namespace {

struct PropertyNames {
    ClipProperty property;
    std::string_view whole;
    int partCount;
    std::string_view parts[4] = {};
};

constexpr PropertyNames Properties[] = {
    {ClipProperty::Position, "pos", 3, {"x", "y", "z"}},
    {ClipProperty::Offset, "offset", 3, {"dx", "dy", "dz"}},
    {ClipProperty::Rotation, "rot", 3, {"rx", "ry", "rz"}},
    {ClipProperty::Turn, "turn", 3, {"tx", "ty", "tz"}},
    {ClipProperty::Scale, "scale", 3, {"sx", "sy", "sz"}},
    {ClipProperty::Active, "active", 1},
    {ClipProperty::Alpha, "alpha", 1},
    {ClipProperty::Color, "color", 4, {"", "", "", "opacity"}},
    {ClipProperty::Fill, "fill", 1},
    {ClipProperty::Anchored, "anchored", 2, {"ax", "ay"}},
    {ClipProperty::Shift, "shift", 2, {"shiftX", "shiftY"}},
};

// Appending at the end keeps the indexes that earlier poses hold valid.
int ChannelIndex(std::vector<ClipChannel>& channels, const ClipChannel& channel) {
    if (!Contains(channels, channel)) channels.push_back(channel);
    return IndexOf(channels, channel);
}

Vec4 ReadNumbers(const JsonReader& reader, int count) {
    const Json& json = reader.Value();
    if (json.GetKind() == Json::Kind::Bool) return Vec4(json.AsBool() ? 1.0f : 0.0f);
    if (json.IsString()) return reader.As<Color>().ToVector();
    // A lone number fills all four parts, so it is found whichever bit is set: `y` takes its
    // number from part 1.
    if (!json.IsList()) return Vec4(reader.As<float>());

    // A flat element's scale has no depth to give.
    Vec4 numbers(1);
    const int given = static_cast<int>(reader.ItemCount());
    // Two numbers will do for a property of three or four parts, and the rest stay 1: a scale of
    // [2, 3] becomes 2, 3, 1.
    if (given < std::min(count, 2) || given > count) reader.Fail(fmt::format("needs {} numbers", count));
    for (int part = 0; part < given; ++part) numbers[part] = reader.Item(part).As<float>();
    return numbers;
}

std::pair<const PropertyNames*, std::uint8_t> FindProperty(std::string_view name) {
    for (const PropertyNames& names : Properties) {
        // The whole name sets one bit for each part: three parts give (1 << 3) - 1 = 7.
        if (name == names.whole) return {&names, (1 << names.partCount) - 1};
        // A single part sets the bit of its place, so `opacity` gives 1 << 3 = 8. The unused
        // places hold empty names, which an empty `name` would otherwise match.
        if (const int part = IndexOf(names.parts, name); part >= 0 && !name.empty()) return {&names, 1 << part};
    }
    return {nullptr, 0};
}

// Mirroring flips x. A position changes sign along x alone, while a rotation keeps its angle about
// x and turns the other way about y and z.
Vec4 MirrorSigns(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
        case ClipProperty::Offset:
        case ClipProperty::Anchored:
        case ClipProperty::Shift: return {-1, 1, 1, 1};
        case ClipProperty::Rotation:
        case ClipProperty::Turn: return {1, -1, -1, 1};
        default: return Vec4(1);
    }
}

std::string OtherSide(std::string name) {
    if (name.ends_with('L')) {
        name.back() = 'R';
    } else if (name.ends_with('R')) {
        name.back() = 'L';
    }
    return name;
}

} // namespace

ClipPose ClipPose::Read(const JsonReader& reader, std::vector<ClipChannel>& channels) {
    ClipPose pose;
    for (const Json::Member& member : reader.Members()) {
        const JsonReader value = reader.Child(member.value, member.name);
        std::string_view path = member.name;
        // `ArmL.rx+` is the object `ArmL`, the first part of its rotation, and added to what was
        // there. The last dot splits the name, so an object's own name may contain dots.
        const bool adds = path.ends_with('+');
        if (adds) path.remove_suffix(1);

        const std::size_t dot = path.rfind('.');
        const bool isOwn = dot == std::string_view::npos;
        const auto [names, parts] = FindProperty(isOwn ? path : path.substr(dot + 1));
        if (!names) value.Fail("is no property");
        if (isOwn && names->property == ClipProperty::Active) value.Fail("would switch the animator itself off");

        const int channel = ChannelIndex(channels, {std::string(isOwn ? "" : path.substr(0, dot)), names->property});
        pose.Apply(channel, {ReadNumbers(value, names->partCount), parts, adds ? parts : std::uint8_t{0}});
    }
    return pose;
}

void ClipPose::Apply(const ClipPose& changes) {
    for (const auto& [channel, change] : changes._values) Apply(channel, change);
}

// Works part by part, so a pose that sets only y leaves x and z as they were.
void ClipPose::Apply(int channel, const Value& change) {
    Value& value = _values[channel];
    for (int part = 0; part < 4; ++part) {
        const auto bit = static_cast<std::uint8_t>(1 << part);
        if (!(change.parts & bit)) continue;
        if (change.added & bit) {
            value.numbers[part] += change.numbers[part];
            // With nothing set yet, the sum starts from 0 and stays marked as added, so that it
            // still adds when this pose is applied to another. Over a set y of 1, adding 0.1 gives
            // a plain 1.1, and the mark stays off.
            if (!(value.parts & bit)) value.added |= bit;
        } else {
            value.numbers[part] = change.numbers[part];
            value.added &= ~bit;
        }
        value.parts |= bit;
    }
}

void ClipPose::Overwrite(const ClipPose& other) {
    for (const auto& [channel, value] : other._values) Apply(channel, {value.numbers, value.parts, 0});
}

Vec4 ClipPose::NumbersOr(int channel, Vec4 fallback) const {
    const auto found = _values.find(channel);
    return found == _values.end() ? fallback : WithParts(fallback, found->second.numbers, found->second.parts);
}

ClipPose ClipPose::Mirrored(std::vector<ClipChannel>& channels) const {
    ClipPose mirrored;
    // `value` is a copy, so the signs change only in the new pose. As that pose is built apart
    // from this one, left and right can trade places without one overwriting the other.
    for (auto [index, value] : _values) {
        const ClipChannel channel{OtherSide(channels[index].object), channels[index].property};
        value.numbers *= MirrorSigns(channel.property);
        mirrored._values[ChannelIndex(channels, channel)] = value;
    }
    return mirrored;
}
