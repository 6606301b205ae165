/// One animated property of one object in the scene.
#pragma once

#include "platform/animation/ClipSet.h"
#include "platform/scene/Component.h"

/// Its values are numbers as a clip writes them, except that a rotation is a quaternion, so that any two can be mixed.
class ClipTarget {
public:
    /// Logs an error, and stays without effect, if the object or the component that holds the property is missing.
    ClipTarget(SceneObject& root, const ClipChannel& channel);

    /// What a clip's numbers make of the value `below`.
    Vec4 FromClip(Vec4 numbers, std::uint8_t parts, Vec4 below) const;
    Vec4 Mix(Vec4 from, Vec4 to, float weight) const;
    Vec4 Read() const;
    void Write(Vec4 value) const;
    /// What it was when the animator first met it.
    Vec4 Placed() const { return _placed; }

private:
    ClipProperty _property;
    Ref<SceneObject> _object;
    Ref<Component> _component;
    Vec4 _placed{0};
    // The last turn worked out from a clip's angles: a bone that a clip holds still is given the same ones frame after
    // frame, and their sines are the dearest part of a pose.
    mutable Vec3 _lastAngles{0};
    mutable Vec4 _lastTurn{0, 0, 0, 1};
    mutable bool _hasLastTurn = false;
};
