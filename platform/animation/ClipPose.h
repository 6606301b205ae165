/// The properties that one key of a clip sets, while the clip is being read.
#pragma once

#include <map>

#include "platform/animation/ClipSet.h"

class JsonReader;

/// By channel index.
class ClipPose {
public:
    struct Value {
        Vec4 numbers{0};
        std::uint8_t parts = 0;
        /// The parts that are added to what was there.
        std::uint8_t added = 0;
    };

    /// From a dictionary of properties. Channels that are new are appended to `channels`.
    static ClipPose Read(const JsonReader& reader, std::vector<ClipChannel>& channels);

    void Apply(const ClipPose& changes);
    /// As `Apply`, but nothing is added up.
    void Overwrite(const ClipPose& other);
    /// The channel's value, with the parts that this pose does not set taken from `fallback`.
    Vec4 NumbersOr(int channel, Vec4 fallback) const;
    ClipPose Mirrored(std::vector<ClipChannel>& channels) const;
    const std::map<int, Value>& Values() const { return _values; }

private:
    void Apply(int channel, const Value& change);

    std::map<int, Value> _values;
};
