/// Switches an object's outline on while the player aims at it.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Outline;

enum class HighlighterColor { Normal, Danger };

class ObjectHighligher final : public Component {
public:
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
