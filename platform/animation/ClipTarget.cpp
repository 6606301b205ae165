/*
 * Connects a channel to the scene. The constructor finds the object and component and remembers
 * the value they start with; after that, `FromClip` turns a clip's numbers into a value, `Mix`
 * blends two of them, and `Read` and `Write` exchange values with the object. `_property` decides
 * in each of these how the four numbers are understood, so a new property needs a case wherever
 * the default does not fit.
 */
#include "platform/animation/ClipTarget.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/core/Log.h"

namespace {

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The quaternion's constructor takes w first, while the vector keeps it last.
Quat Unpacked(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

// The cast is unchecked. It holds because the constructor looks up the component by the type that
// the property is later read and written with.
template <class T>
T& As(const Ref<Component>& component) {
    return static_cast<T&>(*component);
}

} // namespace

ClipTarget::ClipTarget(SceneObject& root, const ClipChannel& channel) : _property(channel.property) {
    SceneObject* object = channel.object.empty() ? &root : root.FindDescendant(channel.object);
    if (!object) {
        Log::Error("The clips of {} move '{}', which is not below it", root.Path(), channel.object);
        // `_object` stays empty, so `Read` returns the initial `_placed` and `Write` does nothing.
        return;
    }

    const auto need = [&](Component* component, const char* kind) {
        _component = component;
        if (component) return;
        Log::Error("The clips of {} need {} on '{}'", root.Path(), kind, object->Name());
        // Clearing `object` leaves `_object` empty below, as if the object itself were missing.
        object = nullptr;
    };
    switch (_property) {
        case ClipProperty::Alpha: need(object->Find<CanvasGroup>(), "a CanvasGroup"); break;
        case ClipProperty::Color: need(object->Find<Graphic>(), "an Image or a Label"); break;
        case ClipProperty::Fill: need(object->Find<Image>(), "an Image"); break;
        case ClipProperty::Anchored:
        case ClipProperty::Shift: need(object->Find<RectTransform>(), "a RectTransform"); break;
        default: break;
    }
    _object = object;
    // Must come last, as `Read` needs the object and the component.
    _placed = Read();
}

Vec4 ClipTarget::FromClip(Vec4 numbers, std::uint8_t parts, Vec4 below) const {
    // A rotation is replaced whole: a quaternion has no part that belongs to a single angle, so
    // `parts` and `below` play no role. Angles that a clip does not set count as 0.
    const auto turn = [&] {
        const Vec3 angles(numbers);
        if (_hasLastTurn && angles == _lastAngles) return _lastTurn;
        const Quat rotation = Math::Euler(angles);
        // A `Turn` is applied on top of the rotation the object started with, a `Rotation` in its
        // place.
        _lastTurn = Packed(_property == ClipProperty::Turn ? Unpacked(_placed) * rotation : rotation);
        _lastAngles = angles;
        _hasLastTurn = true;
        return _lastTurn;
    };
    switch (_property) {
        case ClipProperty::Rotation:
        case ClipProperty::Turn: return turn();
        case ClipProperty::Offset:
        // Measured from the starting place and not from `below`: an object placed at y = 2 with
        // `dy` of 0.5 goes to 2.5, however often this is worked out. Parts without a bit keep
        // `below`.
        case ClipProperty::Shift: return WithParts(below, _placed + numbers, parts);
        default: return WithParts(below, numbers, parts);
    }
}

Vec4 ClipTarget::Mix(Vec4 from, Vec4 to, float weight) const {
    switch (_property) {
        case ClipProperty::Rotation:
        case ClipProperty::Turn: return Packed(Math::Slerp(Unpacked(from), Unpacked(to), weight));
        // There is no halfway, so any weight above zero takes the new state.
        case ClipProperty::Active: return weight > 0 ? to : from;
        default: return glm::mix(from, to, weight);
    }
}

Vec4 ClipTarget::Read() const {
    const SceneObject* object = _object;
    if (!object) return _placed;
    switch (_property) {
        case ClipProperty::Position:
        case ClipProperty::Offset: return {object->LocalPosition(), 0};
        case ClipProperty::Rotation:
        case ClipProperty::Turn: return Packed(object->LocalRotation());
        case ClipProperty::Scale: return {object->LocalScale(), 0};
        case ClipProperty::Active: return Vec4(object->IsActiveSelf() ? 1.0f : 0.0f);
        case ClipProperty::Alpha: return Vec4(As<CanvasGroup>(_component).Alpha());
        case ClipProperty::Color: return As<Graphic>(_component).GetColor().ToVector();
        case ClipProperty::Fill: return Vec4(As<Image>(_component).FillAmount());
        case ClipProperty::Anchored:
        case ClipProperty::Shift: return {As<RectTransform>(_component).AnchoredPosition(), 0, 0};
    }
    return _placed;
}

void ClipTarget::Write(Vec4 value) const {
    SceneObject* object = _object;
    // Writing what is already there would still make everything below it work out its pose again.
    if (!object || value == Read()) return;
    switch (_property) {
        case ClipProperty::Position:
        case ClipProperty::Offset: object->SetLocalPosition(Vec3(value)); break;
        case ClipProperty::Rotation:
        case ClipProperty::Turn: object->SetLocalRotation(Unpacked(value)); break;
        case ClipProperty::Scale: object->SetLocalScale(Vec3(value)); break;
        case ClipProperty::Active: object->SetActive(value.x > 0.5f); break;
        case ClipProperty::Alpha: As<CanvasGroup>(_component).SetAlpha(value.x); break;
        case ClipProperty::Color:
            // Added parts are not limited when poses are combined: 0.5 added to an opacity of 0.8
            // makes 1.3.
            As<Graphic>(_component).SetColor(Color::FromVector(glm::clamp(value, 0.0f, 1.0f)));
            break;
        case ClipProperty::Fill: As<Image>(_component).SetFillAmount(value.x); break;
        case ClipProperty::Anchored:
        case ClipProperty::Shift: As<RectTransform>(_component).SetAnchoredPosition(Vec2(value)); break;
    }
}
