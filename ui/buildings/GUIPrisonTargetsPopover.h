/// Shows how far the prison is from its goals.
#pragma once

#include "ui/GUIPopover.h"

class DataProvider;
class GUIHUDView;
class Label;

class GUIPrisonTargetsPopover final : public UI::GUIPopover {
public:
    Required<SceneObject> prisonLevelTargetContainer{"prisonLevelTargetContainer"};
    Required<Label> prisonLevelTargetValue{"prisonLevelTargetValue"};
    Required<SceneObject> releasedPrisonersTargetContainer{"releasedPrisonersTargetContainer"};
    Required<Label> releasedPrisonersTargetValue{"releasedPrisonersTargetValue"};

    // Hides the inherited Init and calls it first, so a caller holding this type has to supply the
    // data as well.
    void Init(GUIHUDView& hud, DataProvider& dataProvider);
    // Reads everything anew, so it can be repeated whenever the figures may have changed, but not
    // before Init.
    void UpdateData();

private:
    DataProvider* _dataProvider = nullptr;
};
