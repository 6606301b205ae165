/// While enabled, draws a line around everything at or below its object, and tints it.
#pragma once

#include "platform/core/NamedEnum.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

NAMED_ENUM(OutlineStyle, Single, FrontBack);

struct OutlinePass {
    bool enabled = true;
    Color color = Color::White();
    /// Laid over the object by its alpha.
    Color fillColor = Color::Clear();
};

class Outline final : public Component {
public:
    OutlineStyle style = OutlineStyle::Single;
    /// `Single` uses this, where the object can be seen.
    OutlinePass single;
    /// `FrontBack` uses these: where it can be seen, and where something hides it.
    OutlinePass front, back;
    /// In pixels of a screen 1080 high.
    float width = 5;
    /// Outlined in place of the component's own object, when set.
    Ref<SceneObject> target;

    SceneObject& Target() const { return target ? *target : Node(); }

protected:
    void WhenCreated() override;
};
