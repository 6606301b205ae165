/// A remark that pops up beside a button, and goes after a few seconds.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/text/LocalizedString.h"
#include "platform/tweens/Tween.h"

class Image;
class Label;

enum class GUITooltipViewStyle { Blue, Red, Yellow };

struct GUITooltipViewStyleParameters {
    GUITooltipViewStyle style = GUITooltipViewStyle::Blue;
    Sprite headerBackground;
    Color contentColor = Color::Clear();
};

class GUITooltipView final : public Component {
public:
    Required<SceneObject> headerContainer{"headerContainer"};
    Required<Image> headerBackground{"headerBackground"};
    Required<Label> titleText{"titleText"};
    Required<Label> descriptionText{"descriptionText"};
    bool showHeader = false;
    GUITooltipViewStyle style = GUITooltipViewStyle::Blue;
    std::vector<GUITooltipViewStyleParameters> stylesParameters;

    void Set(const LocalizedString& title, LocalizedString description, std::vector<LocalizedString> descriptionParams);

    bool IsVisible() const { return _isVisible; }
    /// Its own clip brings it in, so `isAnimated` makes no difference.
    void SetVisible(bool isVisible, bool isAnimated);
    /// Only switches the object off: it counts as visible until its time is up.
    void Hide() { Node().SetActive(false); }
    /// Applies `showHeader` and `style`.
    void UpdateStyle();

private:
    Tween _currentTween;
    bool _isVisible = false;
};
