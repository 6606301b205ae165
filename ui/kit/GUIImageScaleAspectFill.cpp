/*
 * Scales an image evenly until it covers its parent, then places it by the parent's aspect.
 */
#include "ui/kit/GUIImageScaleAspectFill.h"

#include "platform/canvas/Image.h"

Image& GUIImageScaleAspectFill::Image() const {
    return Node().Get<::Image>();
}

void GUIImageScaleAspectFill::UpdateImageSizeAndPosition() {
    RectTransform& own = RectTrans();
    // Anchors that meet in a point keep the parent's size out of the image's own.
    own.SetAnchors(own.AnchorMin(), own.AnchorMin());
    Image().SetNativeSize();

    const Vec2 parent = GetParentTransform().Size();
    const Vec2 coverage = own.Size() / parent;
    // A 100 by 50 image in a 200 by 200 parent covers 0.5 and 0.25; dividing by the smaller gives
    // 400 by 200.
    own.SetSize(own.Size() / std::min(coverage.x, coverage.y));

    const float aspect = parent.x / parent.y;
    const Vec2 between =
        Math::Lerp(minRatioPosition, maxRatioPosition, Math::InverseLerp(minRatioValue, maxRatioValue, aspect));
    Node().SetLocalPosition(aspect > minRatioValue && aspect < maxRatioValue ? Vec3(between, 0) : Vec3(0));
}
