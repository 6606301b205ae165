/*
 * Puts a marker over each target in view and, for a target that wants one, an arrow at the
 * screen's edge when it is out of view. Targets come and go through a static event. AfterUpdates
 * drops dead targets, gathers the parts of the display to avoid, places the arrows, then the
 * markers, and last sorts the markers by distance. Markers avoid the arrows placed before them, so
 * that order matters. Rectangles are in screen pixels, and one without width or height means that
 * nothing is drawn.
 */
#include "ui/markers/OffScreenController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>

#include "foundation/extensions/TransformExtensions.h"
#include "platform/application/Application.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/core/Time.h"
#include "platform/rendering/Camera.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenControllerCore.h"
#include "ui/markers/OffScreenFactory.h"
#include "ui/markers/OffScreenIndicator.h"
#include "ui/markers/OffScreenTarget.h"

namespace {

bool IsEmpty(const Rect& rectangle) {
    return rectangle.width <= 0 || rectangle.height <= 0;
}

// Rectangles that do not meet give a size of zero, never a negative one: spans of 0 to 10 and 20
// to 30 give a width of 0, which IsEmpty catches.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

void Include(Rect& into, const Rect& rectangle) {
    if (IsEmpty(rectangle)) return;
    // An empty `into` means nothing has been gathered yet. Merging with it would stretch the
    // bounds to wherever it lies.
    if (IsEmpty(into)) {
        into = rectangle;
        return;
    }
    const Vec2 min = glm::min(into.Min(), rectangle.Min()), max = glm::max(into.Max(), rectangle.Max());
    into = {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Inflated(const Rect& rectangle, float by) {
    return {rectangle.x - by, rectangle.y - by, rectangle.width + 2 * by, rectangle.height + 2 * by};
}

Rect Moved(const Rect& rectangle, Vec2 by) {
    return {rectangle.x + by.x, rectangle.y + by.y, rectangle.width, rectangle.height};
}

// A rectangle is never subclassed, so its type is matched exactly: cheaper than a cast for every object walked.
const RectTransform* RectangleOf(const SceneObject& object) {
    for (const Component* component : object.Components()) {
        if (component && typeid(*component) == typeid(RectTransform))
            return static_cast<const RectTransform*>(component);
    }
    return nullptr;
}

// The alpha comes down from the parents, so that a walk over a part asks each object once.
void AddDrawn(const RectTransform& rectangle, float alpha, Rect clip, Rect& drawn) {
    // A hidden object, or one whose canvas is off, takes everything below it out of the walk.
    if (!rectangle.Node().IsActive() || (rectangle.canvas && !rectangle.canvas->IsEnabled())) return;
    if (rectangle.group && rectangle.group->IsEnabled()) alpha *= rectangle.group->Alpha();
    if (alpha <= 0) return;
    const bool isDrawn = rectangle.graphic && rectangle.graphic->IsEnabled();
    // Only what draws or clips needs its rectangle on the screen, and most of a display's objects do neither.
    if (isDrawn || rectangle.clipsChildren) {
        const Rect own = rectangle.ScreenRect();
        if (isDrawn) Include(drawn, Intersection(own, clip));
        if (rectangle.clipsChildren) clip = Intersection(clip, own);
    }
    if (IsEmpty(clip)) return;
    for (const SceneObject* child : rectangle.Node().Children()) {
        if (!child->IsActive()) continue;
        // A child without a RectTransform ends the walk there, even if objects below it have one.
        if (const RectTransform* inner = RectangleOf(*child)) AddDrawn(*inner, alpha, clip, drawn);
    }
}

/// What comes down to a rectangle from above it: its parents' alpha, and the clip of them and of the screen.
struct FromAbove {
    float alpha = 0;
    Rect clip;

    bool operator==(const FromAbove&) const = default;
};

/// What comes down to the children of `parent`, or to an object at the top.
FromAbove FromParent(const RectTransform* parent, bool isOnlyOnScreen) {
    const float alpha = parent ? parent->ShownAlpha() : 1;
    // Stands for no clip at all. A marker that hangs over the screen's edge must be measured
    // whole, or KeepClear could not tell how far to move it in.
    constexpr float Everywhere = 1e6f;
    Rect clip = isOnlyOnScreen ? Rect{0, 0, Screen::Size().x, Screen::Size().y}
                               : Rect{-Everywhere, -Everywhere, 2 * Everywhere, 2 * Everywhere};
    // The clips of the parents are left out here, so the clip means something only when the alpha
    // is above zero; Shown checks the alpha first.
    if (alpha <= 0) return {alpha, clip};
    for (const RectTransform* above = parent; above; above = above->Parent()) {
        if (above->clipsChildren) clip = Intersection(clip, above->ScreenRect());
    }
    return {alpha, clip};
}

/// None when it is hidden, for what is hidden draws nothing however it is clipped; many parts and markers are hidden
/// most of the time.
std::optional<FromAbove> Shown(const RectTransform& rectangle, const FromAbove& above) {
    if (above.alpha <= 0 || !rectangle.Node().IsActive()) return std::nullopt;
    return above;
}

std::optional<FromAbove> FromAboveOf(const RectTransform& rectangle, bool isOnlyOnScreen) {
    return Shown(rectangle, FromParent(rectangle.Parent(), isOnlyOnScreen));
}

/// Around all that is drawn of it, or only of what the screen shows; empty when nothing is.
Rect Drawn(const RectTransform& rectangle, const std::optional<FromAbove>& above) {
    Rect drawn;
    if (above) AddDrawn(rectangle, above->alpha, above->clip, drawn);
    return drawn;
}

/// Counted anticlockwise from the bottom left corner.
Vec2 PointOnEdge(const Rect& band, float along) {
    // On a band of 100 by 50 the perimeter is 300: 120 lies 20 up the right side, 160 lies 10 in
    // from the right along the top, and 280 lies 30 down the left side.
    const float perimeter = 2 * (band.width + band.height);
    along = std::fmod(along, perimeter);
    // The remainder keeps the sign of `along`, so a step back past the start, such as -10 of 300,
    // becomes 290.
    if (along < 0) along += perimeter;
    if (along < band.width) return {band.x + along, band.y};
    along -= band.width;
    if (along < band.height) return {band.Max().x, band.y + along};
    along -= band.height;
    if (along < band.width) return {band.Max().x - along, band.Max().y};
    return {band.x, band.Max().y - (along - band.width)};
}

// The inverse of PointOnEdge. A point off the edge is first clamped into the band and then counted
// on its nearest side. On a band of 100 by 50 at the origin, (100, 20) is on the right side and
// gives 100 + 20 = 120.
float DistanceAlongEdge(const Rect& band, Vec2 point) {
    point = glm::clamp(point, band.Min(), band.Max());
    const float bottom = point.y - band.y, right = band.Max().x - point.x, top = band.Max().y - point.y,
                left = point.x - band.x;
    // This is a copy of one of the four values, so the exact comparisons below always find it; at
    // a corner the side asked first wins.
    const float nearest = std::min({bottom, right, top, left});
    if (nearest == bottom) return point.x - band.x;
    if (nearest == right) return band.width + point.y - band.y;
    if (nearest == top) return band.width + band.height + band.Max().x - point.x;
    return 2 * band.width + band.height + band.Max().y - point.y;
}

void Place(OffScreenIndicator& indicator, Vec2 screenPoint, const OffScreenTarget& target, const Camera& camera) {
    indicator.Node().SetActive(true);
    indicator.Node().SetPosition(Vec3(screenPoint, 0));
    const OffScreenTargetConfig& config = target.Config();
    if (!config.scalesInPerspective) return;
    const float scale =
        OffScreenControllerCore::CalculateScale(target.Node().Position(), camera, config.minScale, config.maxScale);
    // The scale must be set before the footprint is measured, since KeepClear and KeepClearOnEdge
    // go by what the marker covers.
    indicator.content->Node().SetLocalScale(Vec3(scale));
}

} // namespace

void OffScreenController::WhenCreated() {
    OffScreenTarget::TargetStateChanged += {this, &OffScreenController::OnTargetStateChanged};
}

void OffScreenController::WhenDestroyed() {
    // The event is static and can outlive the controller, so a hook left behind would call into a
    // destroyed object.
    OffScreenTarget::TargetStateChanged -= {this, &OffScreenController::OnTargetStateChanged};
}

void OffScreenController::OnTargetStateChanged(OffScreenTarget& target, bool isActive) {
    if (isActive) return AddNewTarget(target);
    RemoveTarget(target);
}

void OffScreenController::AddNewTarget(OffScreenTarget& target) {
    // A target that is reported active twice keeps its first marker; a second would take another
    // indicator from the factory.
    if (std::ranges::any_of(_targets, [&](const Marker& marker) { return marker.target == &target; })) return;

    IndicatorView& view = factory->GetOnScreenView(target.identificator);
    Marker marker{target, MakeIndicator(target, *onScreenContainer, view, AlignmentType::Bottom)};
    // A target that wants no arrow yet can still get one later, in UpdateOnEdge.
    if (target.ShowOffScreenIndicator()) MakeArrow(marker);
    _targets.push_back(marker);
    // The target reaches its views through these pointers, so RemoveTarget clears them once the
    // indicators have gone back to the factory.
    target.SetIndicatorViews(&view, marker.offScreen ? &marker.offScreen->View() : nullptr);
    // It may be too late in the frame for the usual update, and it must not be drawn where it was made.
    if (const Camera* camera = Camera::Main()) Update(_targets.back(), *camera);
}

void OffScreenController::RemoveTarget(OffScreenTarget& target) {
    std::erase_if(_targets, [&](const Marker& marker) { return marker.target == &target && Release(marker); });
    target.SetIndicatorViews(nullptr, nullptr);
}

// Returns true so that it can end the condition of an erase: a marker's indicators are pooled
// exactly when the marker is erased, and the test before the && spares the others.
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
    // The caller's alignment counts only for a target that both scales in perspective and asks to
    // be aligned.
    indicator.SetView(view, config.scalesInPerspective && config.alignToBottom ? alignment : AlignmentType::None);
    return indicator;
}

// The caller has to pass the new view on to the target, as AddNewTarget and UpdateOnEdge do.
void OffScreenController::MakeArrow(Marker& marker) {
    IndicatorView& view = factory->GetOffScreenView(marker.target->identificator);
    marker.offScreen = MakeIndicator(*marker.target, *offScreenContainer, view, AlignmentType::Right);
}

void OffScreenController::AfterUpdates(float) {
    // A target that was never switched on gets no hook when it is destroyed.
    std::erase_if(_targets, [&](const Marker& marker) { return !marker.target && Release(marker); });

    const Camera* camera = Camera::Main();
    // Without a camera the markers stay as they were last placed, though dead targets have already
    // been dropped.
    if (!camera) return;
    if (!_targets.empty()) FindClearParts();
    // Nothing that the markers do changes what is above them, which is the same for all of them.
    _aboveMarkers.clear();
    for (const RectTransform* container : {&*onScreenContainer, &*offScreenContainer}) {
        const FromAbove above = FromParent(container, false);
        _aboveMarkers.push_back({container, above.alpha, above.clip});
    }
    // Where each target falls on the screen, worked out once for both passes.
    _screenPositions.clear();
    for (const Marker& marker : _targets) {
        _screenPositions.push_back(
            OffScreenControllerCore::GetScreenPosition(*camera, marker.target->Node().Position()));
    }
    // The arrows go first, so that the markers over things in view can keep clear of them as well.
    for (const bool isOnEdge : {true, false}) {
        // Positions are matched to targets by index, so nothing in these passes may add or remove
        // a target.
        for (int index = 0; index < Count(_targets); ++index) {
            Marker& marker = _targets[index];
            const Vec3 screenPosition = _screenPositions[index];
            if (IsOnEdge(marker, screenPosition) != isOnEdge) continue;
            if (isOnEdge) {
                UpdateOnEdge(marker, *camera, screenPosition);
            } else {
                UpdateOnScreen(marker, *camera, screenPosition);
            }
        }
    }
    // AddNewTarget can place a marker outside this pass. With the list empty, DrawnMarker works
    // out afresh what is above it instead of using old values.
    _aboveMarkers.clear();
    // Comes last, as the passes above set both the distances and which markers are active.
    SortByDistance();
}

void OffScreenController::FindClearParts() {
    _blocked.clear();
    _arrowsPlaced.clear();
    FindDisplayShown();
    // The clearance is in the container's units, and its world scale turns it into pixels: 8 units
    // at a scale of 2 are 16 pixels.
    const float gap = clearance * offScreenContainer->Node().WorldScale().x;
    for (const Rect& shown : _displayShown) _blocked.push_back(Inflated(shown, gap));
}

void OffScreenController::FindDisplayShown() {
    // The stamp lets IsOverDisplay use this list for the rest of the frame without another walk.
    _displayShownFrame = Time::FrameCount();
    _displayShown.clear();
    _partsShown.resize(keepClearOf.size());
    const RectTransform* lastParent = nullptr;
    // A part at the top has a null parent, so null alone cannot mean that nothing has been worked
    // out yet.
    bool hasParent = false;
    FromAbove fromParent;
    for (std::size_t index = 0; index < keepClearOf.size(); ++index) {
        const Ref<RectTransform>& part = keepClearOf[index];
        if (!part) continue;
        // Parts side by side, such as the command buttons, share what comes down to them.
        const RectTransform* parent = part->Parent();
        if (!hasParent || parent != lastParent) {
            fromParent = FromParent(parent, true);
            lastParent = parent;
            hasParent = true;
        }
        const std::optional<FromAbove> above = Shown(*part, fromParent);
        // A hidden part leaves its stored entry alone, so if it comes back unchanged it need not
        // be walked again.
        if (!above) continue;
        // Most of the display stays as it is from frame to frame: it is walked again only once something in it or
        // above it has changed.
        PartShown& shown = _partsShown[index];
        // The part itself is compared too, as entries go by index and another part may have taken
        // this place in the list.
        const PartShown now{part.Get(), above->alpha, above->clip, part->Node().PoseVersion(),
                            part->Node().TreeVersion()};
        if (!(shown.part == now.part && shown.alpha == now.alpha && shown.clip == now.clip && shown.pose == now.pose &&
              shown.tree == now.tree)) {
            // This also empties the old drawn rectangle, which AddDrawn could only widen.
            shown = now;
            AddDrawn(*part, above->alpha, above->clip, shown.drawn);
        }
        if (!IsEmpty(shown.drawn)) _displayShown.push_back(shown.drawn);
    }
}

Rect OffScreenController::DrawnMarker(const OffScreenIndicator& marker) const {
    const RectTransform& rectangle = marker.Rectangle();
    const RectTransform* parent = rectangle.Parent();
    for (const Above& above : _aboveMarkers) {
        if (above.container == parent) return Drawn(rectangle, Shown(rectangle, FromAbove{above.alpha, above.clip}));
    }
    return Drawn(rectangle, FromAboveOf(rectangle, false));
}

// Tests against the bare rectangles of the display, without the clearance that IsClear allows for.
bool OffScreenController::IsOverDisplay(const Rect& footprint) {
    if (_displayShownFrame != Time::FrameCount()) FindDisplayShown();
    return std::ranges::any_of(_displayShown, [&](const Rect& shown) { return shown.Overlaps(footprint); });
}

// Goes by the parts found in the last FindClearParts and the arrows placed since, so a marker
// added between passes is checked against those.
bool OffScreenController::IsClear(const Rect& footprint) const {
    const auto covers = [&](const Rect& taken) { return taken.Overlaps(footprint); };
    return std::ranges::none_of(_blocked, covers) && std::ranges::none_of(_arrowsPlaced, covers);
}

void OffScreenController::KeepClear(OffScreenIndicator& marker) const {
    Rect footprint = DrawnMarker(marker);
    if (IsEmpty(footprint)) return;
    const Vec2 screen = Screen::Size();
    // A target by the edge would leave part of its marker, such as a fighter's wide bar, off the screen.
    Vec2 inside{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = footprint.Min()[axis], high = footprint.Max()[axis];
        // A marker larger than the screen cannot fit on this axis, and moving it in at one side
        // would only push it out at the other.
        if (high - low > screen[axis]) continue;
        // On a screen 1920 wide, a marker from 1900 to 1960 moves by -40, and one from -15 to 45
        // moves by 15.
        inside[axis] = low < 0 ? -low : high > screen[axis] ? screen[axis] - high : 0;
    }
    if (inside != Vec2(0)) {
        marker.Node().SetPosition(marker.Node().Position() + Vec3(inside, 0));
        footprint = Moved(footprint, inside);
    }
    const auto isFree = [&](Vec2 shift) { return IsClear(Moved(footprint, shift)); };
    if (isFree(Vec2(0))) return;
    const auto isOnScreen = [&](Vec2 shift) {
        const Rect moved = Moved(footprint, shift);
        return moved.x >= 0 && moved.y >= 0 && moved.Max().x <= screen.x && moved.Max().y <= screen.y;
    };
    // The nearest place that is clear, in rings around where it would be.
    const float step = std::max(footprint.width, footprint.height) / 4;
    // When no place in the rings is both clear and wholly on the screen, the marker stays where it
    // is and overlaps something.
    for (int ring = 1; ring <= 40; ++ring) {
        for (int ray = 0; ray < 16; ++ray) {
            const float angle = glm::radians(22.5f * static_cast<float>(ray));
            const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * (step * static_cast<float>(ring));
            if (!isOnScreen(shift) || !isFree(shift)) continue;
            marker.Node().SetPosition(marker.Node().Position() + Vec3(shift, 0));
            return;
        }
    }
}

void OffScreenController::KeepClearOnEdge(OffScreenIndicator& arrow, Vec2 position) {
    const Rect footprint = DrawnMarker(arrow);
    if (IsEmpty(footprint)) return;
    const Rect band = ArrowBounds();
    // Half the perimeter is enough, because the search goes both ways from the start and so covers
    // the whole edge.
    const float start = DistanceAlongEdge(band, position), half = band.width + band.height;
    Vec2 spot = position;
    constexpr float Step = 10;
    for (float distance = 0; distance <= half; distance += Step) {
        const auto isClear = [&](float along) {
            const Vec2 point = PointOnEdge(band, along);
            if (!IsClear(Moved(footprint, point - position))) return false;
            spot = point;
            return true;
        };
        // At distance 0 both directions are the same spot, so the second is tried only after that.
        if (isClear(start + distance) || (distance > 0 && isClear(start - distance))) break;
    }
    if (spot != position) arrow.Node().SetPosition(Vec3(spot, 0));
    const float gap = clearance * offScreenContainer->Node().WorldScale().x;
    // Recorded even when no clear spot was found and the arrow stayed at its first position, so
    // that later arrows and markers still keep away from it.
    _arrowsPlaced.push_back(Inflated(Moved(footprint, spot - position), gap));
}

bool OffScreenController::IsOnEdge(const Marker& marker, Vec3 screenPosition) {
    // A target that always stays on screen keeps its marker even behind the camera, and its view
    // learns of that through SetIsInFrontOfCamera.
    return !OffScreenControllerCore::IsTargetVisible(screenPosition) && !marker.target->Config().alwaysStayOnScreen;
}

void OffScreenController::Update(Marker& marker, const Camera& camera) {
    // Places a single marker at once, when there are no positions stored for it as in
    // AfterUpdates.
    const Vec3 screenPosition = OffScreenControllerCore::GetScreenPosition(camera, marker.target->Node().Position());
    if (IsOnEdge(marker, screenPosition)) {
        UpdateOnEdge(marker, camera, screenPosition);
    } else {
        UpdateOnScreen(marker, camera, screenPosition);
    }
}

void OffScreenController::UpdateOnScreen(Marker& marker, const Camera& camera, Vec3 screenPosition) {
    Place(*marker.onScreen, Vec2(screenPosition), *marker.target, camera);
    IndicatorView& view = marker.onScreen->View();
    view.ShowCardIcon(marker.target->CardIcon(), Time::Real());
    view.SetDistanceToCamera(glm::distance(camera.Node().Position(), marker.target->Node().Position()));
    view.SetIsInFrontOfCamera(screenPosition.z >= 0);
    if (marker.offScreen) marker.offScreen->Node().SetActive(false);
    // This has to follow the calls above, which can change what the marker covers: the badge
    // swells, a health bar moves, and a dialogue behind the camera fades to nothing.
    KeepClear(*marker.onScreen);
}

void OffScreenController::UpdateOnEdge(Marker& marker, const Camera& camera, Vec3 screenPosition) {
    marker.onScreen->Node().SetActive(false);
    OffScreenTarget& target = *marker.target;
    // Asked each time, as the answer may change while the target is active. An arrow no longer
    // wanted is hidden and kept, not pooled.
    if (!target.ShowOffScreenIndicator()) {
        if (marker.offScreen) marker.offScreen->Node().SetActive(false);
        return;
    }
    if (!marker.offScreen) {
        MakeArrow(marker);
        // The on-screen view is passed again unchanged, because the call sets both views together.
        target.SetIndicatorViews(target.OnScreenView(), &marker.offScreen->View());
    }

    const auto [position, angle] = OffScreenControllerCore::GetOffScreenIndicatorPositionAndAngle(
        screenPosition, Screen::Size() / 2.0f, ArrowBounds());
    Place(*marker.offScreen, position, target, camera);
    marker.offScreen->View().ShowCardIcon(target.CardIcon(), Time::Real());
    marker.offScreen->content->Node().SetLocalEulerAngles({0, 0, angle});
    // The content is set upright only after the turn above, which would otherwise tilt it again.
    if (auto* arrow = dynamic_cast<GUIBaseOffScreenIndicatorView*>(&marker.offScreen->View()))
        arrow->KeepContentUpright();
    KeepClearOnEdge(*marker.offScreen, position);
}

void OffScreenController::SortByDistance() {
    _targetsToSort.clear();
    for (const Marker& marker : _targets) {
        if (marker.onScreen->Node().IsActiveSelf()) _targetsToSort.push_back(marker.onScreen);
    }
    // The farthest comes first: distances of 5, 20 and 12 are put in the order 20, 12, 5 and take
    // the sibling indexes 0, 1 and 2.
    std::ranges::sort(_targetsToSort, std::greater(),
                      [](const OffScreenIndicator* indicator) { return indicator->View().DistanceToCamera(); });
    for (int index = 0; index < Count(_targetsToSort); ++index) {
        SceneObject& marker = _targetsToSort[index]->Node();
        // Asking the marker for its index would search its siblings.
        const std::vector<SceneObject*>* siblings = marker.Parent() ? &marker.Parent()->Children() : nullptr;
        const bool isInPlace =
            siblings ? index < Count(*siblings) && (*siblings)[index] == &marker : marker.SiblingIndex() == index;
        // Going upwards keeps the places already set, since a marker moved here comes from a later
        // index and shifts only the siblings from here on.
        if (!isInPlace) marker.SetSiblingIndex(index);
    }
}

// The area whose border the arrows move along. Offsets are in the container's units: with 50 on
// the left and right at a scale of 2, a screen 1920 wide gives a band that starts at 100 and is
// 1720 wide.
Rect OffScreenController::ArrowBounds() const {
    const float pixels = offScreenContainer->Node().WorldScale().x;
    return {leftOffset * pixels, bottomOffset * pixels, Screen::Width() - (leftOffset + rightOffset) * pixels,
            Screen::Height() - (bottomOffset + topOffset) * pixels};
}
