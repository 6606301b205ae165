#include "ui/markers/IndicatorView.h"

void IndicatorView::SetDistanceToCamera(float distance) {
    _distanceToCamera = distance;
    OnDistanceToCameraUpdated();
}

void GUIBaseOffScreenIndicatorView::KeepContentUpright() {
    contentView->Node().SetEulerAngles(Vec3(0));
}
