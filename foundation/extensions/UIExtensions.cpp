/*
 * Converts positions between rectangles and scrolls a view to one of its items. `SnapTo` relies on
 * `LocalPositionToParent` to measure where the item lies in the list.
 */
#include "foundation/extensions/UIExtensions.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollView.h"

namespace UIExtensions {

void SetAlpha(Image& image, float alpha) {
    image.SetAlpha(alpha);
}

Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

Vec3 LocalPositionToParent(const RectTransform& rect, const RectTransform& parent) {
    Vec3 position(0);
    // The walk stops at `parent` or past the root, so for a `parent` that is no ancestor the sum
    // runs over the whole chain. Only positions are added; turns and scales between the two do not
    // count.
    for (const SceneObject* object = &rect.Node(); object && object != &parent.Node(); object = object->Parent()) {
        position += object->LocalPosition();
    }
    return position;
}

Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const Vec2 screenPoint = Vec2(from.Node().Position()) + from.LocalRect().Center();
    // The point is moved into the space of `to`, and its distance from the centre of `to` is added
    // to the anchored position. With an anchored x of 10, a local point at 30 and a centre at 5,
    // the result is 10 + 30 - 5 = 35.
    return to.AnchoredPosition() + to.ScreenToLocal(screenPoint) - to.LocalRect().Center();
}

void SnapTo(ScrollView& scrollView, const RectTransform& target) {
    // The sizes and positions read below come from the layout, so it has to be up to date first.
    Canvas::UpdateLayouts();
    RectTransform& content = *scrollView.content;
    const float contentHeight = content.Size().y;
    const float viewHeight = scrollView.Rectangle().Size().y;
    const RectTransform& list = content.Node().Children().at(0)->Get<RectTransform>();
    // With a content height of 1000, a view height of 400 and a target at 100, this is |100 - 500|
    // - 200 = 200. The next line limits it to 0 to 600; content shorter than the view stays at 0,
    // because `max` is applied last.
    const float y = std::abs(LocalPositionToParent(target, list).y - contentHeight / 2) - viewHeight / 2;
    content.SetAnchoredPosition({content.Node().Position().x, std::max(0.0f, std::min(y, contentHeight - viewHeight))});
}

} // namespace UIExtensions

bool TransformExtensions::IsPointInside(const RectTransform& rect, Vec2 point) {
    // Both axes must pass. For a size of 100 by 40 around the origin, (50, -20) is inside and (51,
    // 0) is not.
    return glm::all(glm::lessThanEqual(glm::abs(point - rect.AnchoredPosition()), rect.Size() / 2.0f));
}
