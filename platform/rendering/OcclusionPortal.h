/// Culling by room: a room is drawn only as far as it shows through open portals.
#pragma once

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

/// A room. Neighbours meet in the middle of the wall between them. Whatever reaches into a zone is drawn with it, so
/// nothing has to be assigned. A camera that is in no zone sees everything.
class RenderZone final : public Component {
public:
    /// In world space.
    Bounds bounds;
    /// The sky, and whatever is in no zone, can be seen from here.
    bool isOpenAir = false;

protected:
    void WhenCreated() override;
};

/// An upright opening between the two zones in front of it and behind it. Its object is at the middle of its sill.
class OcclusionPortal final : public Component {
public:
    Vec2 size{1.6f, 2.4f};

    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool open) { _isOpen = open; }

protected:
    void WhenCreated() override;

private:
    bool _isOpen = true;
};
