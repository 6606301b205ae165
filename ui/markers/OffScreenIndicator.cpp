/*
 * Takes over a view and lays it out inside `content`, which carries the pivot and the size.
 * `Dispose` resets the poses but leaves the view in place until the next `Init` destroys it, so
 * `Init` has to come before `SetView`.
 */
#include "ui/markers/OffScreenIndicator.h"

#include "foundation/extensions/TransformExtensions.h"
#include "ui/markers/IndicatorView.h"

void OffScreenIndicator::Init() {
    TransformExtensions::DestroyAllChilds(content->Node(), true);
    Node().SetActive(true);
}

void OffScreenIndicator::Dispose() {
    Node().SetActive(false);
    TransformExtensions::ResetLocal(Node());
    TransformExtensions::ResetLocal(content->Node());
    content->SetPivot(Anchor::Center);
}

void OffScreenIndicator::SetView(IndicatorView& view, AlignmentType alignment) {
    _view = view;
    content->SetPivot(alignment == AlignmentType::Right    ? Anchor::Right
                      : alignment == AlignmentType::Bottom ? Anchor::Bottom
                                                           : Anchor::Center);
    // The size is read before the view is stretched, because from then on the view follows
    // `content`.
    content->SetSize(view.Rectangle().Size());
    content->SetAnchoredPosition(Vec2(0));
    view.Node().SetParent(&content->Node(), KeepPose::Local);
    view.Rectangle().Stretch();
}
