/// Conveniences for rectangles, images and scroll views.
#pragma once

#include "platform/math/Color.h"

class Image;
class RectTransform;
class ScrollView;

namespace UIExtensions {

void SetAlpha(Image& image, float alpha);
Color WithAlpha(Color color, float alpha);

/// The sum of the local positions from `rect` up to, but without, `parent`.
Vec3 LocalPositionToParent(const RectTransform& rect, const RectTransform& parent);
/// The anchored position at which `to` has its centre on that of `from`.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);
/// Scrolls up or down until `target`, a descendant of the content's first child, is as near the middle as it goes.
void SnapTo(ScrollView& scrollView, const RectTransform& target);

} // namespace UIExtensions

namespace TransformExtensions {

/// In or on the edge of a rectangle of that size, centred on its anchored position.
bool IsPointInside(const RectTransform& rect, Vec2 point);

} // namespace TransformExtensions
