#include "ui/markers/OffScreenController.h"

#include <algorithm>

#include "foundation/extensions/TransformExtensions.h"
#include "platform/application/Application.h"
#include "platform/rendering/Camera.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenControllerCore.h"
#include "ui/markers/OffScreenFactory.h"
#include "ui/markers/OffScreenIndicator.h"
#include "ui/markers/OffScreenTarget.h"

namespace {

void Place(OffScreenIndicator& indicator, Vec2 screenPoint, const OffScreenTarget& target, const Camera& camera) {
    indicator.Node().SetActive(true);
    indicator.Node().SetPosition(Vec3(screenPoint, 0));
    const OffScreenTargetConfig& config = target.Config();
    if (!config.scalesInPerspective) return;
    const float scale =
        OffScreenControllerCore::CalculateScale(target.Node().Position(), camera, config.minScale, config.maxScale);
    indicator.content->Node().SetLocalScale(Vec3(scale));
}

} // namespace

void OffScreenController::WhenCreated() {
    OffScreenTarget::TargetStateChanged += {this, &OffScreenController::OnTargetStateChanged};
}

void OffScreenController::WhenDestroyed() {
    OffScreenTarget::TargetStateChanged -= {this, &OffScreenController::OnTargetStateChanged};
}

void OffScreenController::OnTargetStateChanged(OffScreenTarget& target, bool isActive) {
    if (isActive) return AddNewTarget(target);
    RemoveTarget(target);
}

void OffScreenController::AddNewTarget(OffScreenTarget& target) {
    if (std::ranges::any_of(_targets, [&](const Marker& marker) { return marker.target == &target; })) return;

    IndicatorView& view = factory->GetOnScreenView(target.identificator);
    Marker marker{target, MakeIndicator(target, *onScreenContainer, view, AlignmentType::Bottom)};
    if (target.ShowOffScreenIndicator()) MakeArrow(marker);
    _targets.push_back(marker);
    target.SetIndicatorViews(&view, marker.offScreen ? &marker.offScreen->View() : nullptr);
    // It may be too late in the frame for the usual update, and it must not be drawn where it was made.
    if (const Camera* camera = Camera::Main()) Update(_targets.back(), *camera);
}

void OffScreenController::RemoveTarget(OffScreenTarget& target) {
    std::erase_if(_targets, [&](const Marker& marker) { return marker.target == &target && Release(marker); });
    target.SetIndicatorViews(nullptr, nullptr);
}

bool OffScreenController::Release(const Marker& marker) {
    if (marker.onScreen) factory->Pool(*marker.onScreen);
    if (marker.offScreen) factory->Pool(*marker.offScreen);
    return true;
}

OffScreenIndicator& OffScreenController::MakeIndicator(const OffScreenTarget& target, RectTransform& container,
                                                       IndicatorView& view, AlignmentType alignment) {
    OffScreenIndicator& indicator = factory->GetIndicator();
    indicator.Node().SetParent(&container.Node(), KeepPose::Local);
    const OffScreenTargetConfig& config = target.Config();
    indicator.SetView(view, config.scalesInPerspective && config.alignToBottom ? alignment : AlignmentType::None);
    return indicator;
}

void OffScreenController::MakeArrow(Marker& marker) {
    IndicatorView& view = factory->GetOffScreenView(marker.target->identificator);
    marker.offScreen = MakeIndicator(*marker.target, *offScreenContainer, view, AlignmentType::Right);
}

void OffScreenController::AfterUpdates(float) {
    // A target that was never switched on gets no hook when it is destroyed.
    std::erase_if(_targets, [&](const Marker& marker) { return !marker.target && Release(marker); });

    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (Marker& marker : _targets) Update(marker, *camera);
    SortByDistance();
}

void OffScreenController::Update(Marker& marker, const Camera& camera) {
    const Vec3 screenPosition = OffScreenControllerCore::GetScreenPosition(camera, marker.target->Node().Position());
    if (OffScreenControllerCore::IsTargetVisible(screenPosition) || marker.target->Config().alwaysStayOnScreen) {
        UpdateOnScreen(marker, camera, screenPosition);
    } else {
        UpdateOnEdge(marker, camera, screenPosition);
    }
}

void OffScreenController::UpdateOnScreen(Marker& marker, const Camera& camera, Vec3 screenPosition) {
    Place(*marker.onScreen, Vec2(screenPosition), *marker.target, camera);
    IndicatorView& view = marker.onScreen->View();
    view.SetDistanceToCamera(glm::distance(camera.Node().Position(), marker.target->Node().Position()));
    view.SetIsInFrontOfCamera(screenPosition.z >= 0);
    if (marker.offScreen) marker.offScreen->Node().SetActive(false);
}

void OffScreenController::UpdateOnEdge(Marker& marker, const Camera& camera, Vec3 screenPosition) {
    marker.onScreen->Node().SetActive(false);
    OffScreenTarget& target = *marker.target;
    if (!target.ShowOffScreenIndicator()) {
        if (marker.offScreen) marker.offScreen->Node().SetActive(false);
        return;
    }
    if (!marker.offScreen) {
        MakeArrow(marker);
        target.SetIndicatorViews(target.OnScreenView(), &marker.offScreen->View());
    }

    const auto [position, angle] = OffScreenControllerCore::GetOffScreenIndicatorPositionAndAngle(
        screenPosition, Screen::Size() / 2.0f, ArrowBounds());
    Place(*marker.offScreen, position, target, camera);
    marker.offScreen->content->Node().SetLocalEulerAngles({0, 0, angle});
    if (auto* arrow = dynamic_cast<GUIBaseOffScreenIndicatorView*>(&marker.offScreen->View()))
        arrow->KeepContentUpright();
}

void OffScreenController::SortByDistance() {
    _targetsToSort.clear();
    for (const Marker& marker : _targets) {
        if (marker.onScreen->Node().IsActiveSelf()) _targetsToSort.push_back(marker.onScreen);
    }
    std::ranges::sort(_targetsToSort, std::greater(),
                      [](const OffScreenIndicator* indicator) { return indicator->View().DistanceToCamera(); });
    for (int index = 0; index < Count(_targetsToSort); ++index) {
        SceneObject& marker = _targetsToSort[index]->Node();
        if (marker.SiblingIndex() != index) marker.SetSiblingIndex(index);
    }
}

Rect OffScreenController::ArrowBounds() const {
    const float pixels = offScreenContainer->Node().WorldScale().x;
    return {leftOffset * pixels, bottomOffset * pixels, Screen::Width() - (leftOffset + rightOffset) * pixels,
            Screen::Height() - (bottomOffset + topOffset) * pixels};
}
