/// Clips as they are held in memory, ready to be sampled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/tweens/Ease.h"

enum class ClipProperty { Position, Offset, Rotation, Turn, Scale, Active, Alpha, Color, Fill, Anchored, Shift };

/// One property of one named object. An empty name is the animator's own object.
struct ClipChannel {
    std::string object;
    ClipProperty property;

    bool operator==(const ClipChannel&) const = default;
};

/// `value` with those of its parts replaced whose bits are set.
inline Vec4 WithParts(Vec4 value, Vec4 replacement, std::uint8_t parts) {
    return glm::mix(value, replacement, glm::bvec4(parts & 1, parts & 2, parts & 4, parts & 8));
}

/// What one clip does to one channel.
struct ClipTrack {
    int channel = 0;
    /// A bit for each part of the value that the clip sets.
    std::uint8_t parts = 0;
    /// One for each key of the clip, or a single one when it never changes.
    std::vector<Vec4> values;
    /// Change per second at each key.
    std::vector<Vec4> slopes;
};

struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

struct Clip {
    /// A moment between two keys, worked out once for all tracks.
    struct Cursor {
        std::size_t from = 0, to = 0;
        float toWeight = 0, fromSlopeWeight = 0, toSlopeWeight = 0;

        Vec4 Sample(const ClipTrack& track) const;
    };

    std::string name;
    std::string trigger;
    std::string next;
    int layer = 0;
    bool loops = false;
    int repeat = 1;
    float blend = 0;
    /// Of one cycle, with its repeats.
    float length = 0;
    std::vector<float> times;
    /// Leading into each key. Empty means the smooth curve.
    std::vector<std::optional<Ease>> eases;
    std::vector<ClipTrack> tracks;
    /// By rising time.
    std::vector<ClipEvent> events;

    Cursor CursorAt(double seconds) const;
};

struct ClipSet {
    std::string name;
    std::vector<ClipChannel> channels;
    std::vector<Clip> clips;
    std::string start;
    int layerCount = 1;

    const Clip* FindState(std::string_view state) const;
    const Clip* FindTrigger(std::string_view trigger) const;
};
