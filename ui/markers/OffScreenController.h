/// Keeps a marker on every active `OffScreenTarget` in view, and an arrow on the screen's edge for the others.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

class Camera;
class IndicatorView;
class OffScreenFactory;
class OffScreenIndicator;
class OffScreenTarget;
class RectTransform;
enum class AlignmentType;

class OffScreenController final : public Component {
public:
    /// The arrows' margins, in canvas units.
    float topOffset = 100, bottomOffset = 100, leftOffset = 100, rightOffset = 100;
    /// Parts of the display that markers and arrows keep off while they can be seen.
    std::vector<Ref<RectTransform>> keepClearOf;
    /// Kept around those parts and between arrows, in canvas units.
    float clearance = 12;
    Required<OffScreenFactory> factory{"factory"};
    Required<RectTransform> offScreenContainer{"offScreenContainer"};
    Required<RectTransform> onScreenContainer{"onScreenContainer"};

    /// Whether what shows of the parts of the display meets the screen's rectangle. The parts are walked once a frame.
    bool IsOverDisplay(const Rect& footprint);

private:
    struct Marker {
        Ref<OffScreenTarget> target;
        Ref<OffScreenIndicator> onScreen;
        Ref<OffScreenIndicator> offScreen;
    };

    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterUpdates(float deltaTime) override;

    void OnTargetStateChanged(OffScreenTarget& target, bool isActive);
    void AddNewTarget(OffScreenTarget& target);
    void RemoveTarget(OffScreenTarget& target);
    OffScreenIndicator& MakeIndicator(const OffScreenTarget& target, RectTransform& container, IndicatorView& view,
                                      AlignmentType alignment);
    void MakeArrow(Marker& marker);
    /// Pools its indicators. Always true, for the removal that follows.
    bool Release(const Marker& marker);
    static bool IsOnEdge(const Marker& marker, Vec3 screenPosition);
    void Update(Marker& marker, const Camera& camera);
    void UpdateOnScreen(Marker& marker, const Camera& camera, Vec3 screenPosition);
    void UpdateOnEdge(Marker& marker, const Camera& camera, Vec3 screenPosition);
    void SortByDistance();
    Rect ArrowBounds() const;
    void FindClearParts();
    /// What shows of the parts of the display, in this frame.
    void FindDisplayShown();
    bool IsClear(const Rect& footprint) const;
    /// Moves it off the parts of the display and the arrows that it covers.
    void KeepClear(OffScreenIndicator& marker) const;
    /// Slides it along the band's edge to the nearest place that is clear, and keeps that place.
    void KeepClearOnEdge(OffScreenIndicator& arrow, Vec2 position);

    /// What a part of the display drew when it was last walked, and what that walk went by.
    struct PartShown {
        const RectTransform* part = nullptr;
        float alpha = 0;
        Rect clip;
        std::uint32_t pose = 0;
        std::uint64_t tree = 0;
        Rect drawn;
    };

    /// What comes down to the markers in a container from above it, while the markers are placed.
    struct Above {
        const RectTransform* container = nullptr;
        float alpha = 0;
        Rect clip;
    };
    /// Around what it draws; empty when it draws nothing.
    Rect DrawnMarker(const OffScreenIndicator& marker) const;

    std::vector<Marker> _targets;
    std::vector<Above> _aboveMarkers;
    /// In the order of `keepClearOf`.
    std::vector<PartShown> _partsShown;
    std::vector<Rect> _displayShown;
    std::int64_t _displayShownFrame = -1;
    std::vector<OffScreenIndicator*> _targetsToSort;
    /// Of each target, in the order of `_targets`, in this frame.
    std::vector<Vec3> _screenPositions;
    /// Both in this frame, in pixels.
    std::vector<Rect> _blocked;
    std::vector<Rect> _arrowsPlaced;
};
