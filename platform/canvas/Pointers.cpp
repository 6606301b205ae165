/*
 * Finds what lies under a screen point and where an object could be pressed. `PressPoint` asks
 * `PointerRouter::TargetAt`, which comes back to `ObjectAt`, so keys obey the same hit test as
 * fingers.
 */
#include "platform/canvas/Pointers.h"

#include "platform/application/Application.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/PointerRouter.h"
#include "platform/core/Engine.h"

SceneObject* Pointers::ObjectAt(Vec2 screenPoint) {
    const std::vector<CanvasItem> items = CanvasSystem::ItemsOf(Engine::Get<CanvasSystem>().Roots(CanvasSpace::Screen));
    // Runs backwards, because what is drawn later lies on top and must be hit first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const RectTransform& rectangle = *item->rectangle;
        if (!item->blocksTouches || (item->clip && !item->clip->Contains(screenPoint))) continue;
        if (!rectangle.ContainsScreenPoint(screenPoint)) continue;
        // A rectangle that does neither is passed over, and the search goes on to what lies
        // beneath it.
        if (rectangle.blocksTouches || !PointerRouter::HandlersOn(rectangle.Node()).empty()) return &rectangle.Node();
    }
    return nullptr;
}

std::optional<Vec2> Pointers::PressPoint(const SceneObject& object) {
    const auto* rectangle = object.IsActive() ? object.Find<RectTransform>() : nullptr;
    if (!rectangle) return std::nullopt;
    const auto handlers = PointerRouter::HandlersOn(object);
    // The test for none is needed because `all_of` is true for an empty list.
    if (handlers.empty() ||
        !std::ranges::all_of(handlers, [](IPointerHandler* handler) { return handler->AcceptsPress(); }))
        return std::nullopt;

    const Rect area = rectangle->ScreenRect();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // Tries the middle, then four points nearer the corners, so that a partly covered object can
    // still be pressed. An area 100 wide is tried at 50, 20 and 80.
    for (Vec2 fraction : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f)}) {
        const Vec2 point = area.Min() + area.Size() * fraction;
        if (screen.Contains(point) && PointerRouter::TargetAt(point) == &object) return point;
    }
    return std::nullopt;
}

bool Pointers::GroupsAllowInteraction(const SceneObject& object) {
    for (const auto* rectangle = object.Find<RectTransform>(); rectangle; rectangle = rectangle->Parent()) {
        // A disabled group has no say, but the climb continues to those above it.
        if (rectangle->group && rectangle->group->IsEnabled() && !rectangle->group->IsInteractable()) return false;
    }
    return true;
}

void Pointers::Release(const SceneObject& object) {
    Engine::Get<PointerRouter>().Release(object);
}
