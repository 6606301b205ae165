/// Switches an object's outline on while the player aims at it.
#pragma once

#include "platform/rendering/Outline.h"
#include "platform/scene/Component.h"

enum class HighlighterColor { Normal, Danger };

class ObjectHighligher final : public Component {
public:
    OutlineStyle targetRenderStyle = OutlineStyle::Single;
    bool isFrontEnabled = true;
    bool isBackEnabled = false;
    Color outlineNormalColor = Color::White();
    Color outlineDangerColor = Color::Hex(0xE5484D);
    Color fillNormalColor = Color::White().WithAlpha(0.1f);
    Color fillDangerColor = Color::Hex(0xE5484D, 0.15f);
    bool highlightOnStart = false;
    Required<Outline> outline{"outline"};

    /// Adds an outline round everything below `object`, and a highlighter that drives it.
    static ObjectHighligher& AddTo(SceneObject& object);

    void SetHighlighted(bool isHighlighted, HighlighterColor color = HighlighterColor::Normal);

private:
    void WhenCreated() override;
    void ApplyOutline();

    HighlighterColor _currentColor = HighlighterColor::Normal;
};
