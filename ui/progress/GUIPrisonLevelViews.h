/// The bars and the numbered points of the prison's levels.
#pragma once

#include "platform/pictures/Sprite.h"
#include "ui/progress/GUISegmentView.h"

class Image;
class Label;

class GUIPrisonLevelSegmentView final : public GUISegmentView {
public:
    Required<Image> backgroundImage{"backgroundImage"};

    void SetState(GUISegmentState state, bool animated) override;
};

class GUIPrisonLevelPointView final : public GUISegmentPointView {
public:
    Required<Image> backgroundImage{"backgroundImage"};
    Required<Label> levelNumberText{"levelNumberText"};
    // `SetState` picks one of these three, so each must be assigned for its state to be visible.
    Sprite completedSprite;
    Sprite currentSprite;
    Sprite regularSprite;

    void SetState(GUISegmentState state, bool animated) override;
    // The row does not call this, as it knows its points only by their base class. Numbers must be
    // set from outside, again after each rebuild of the row.
    void SetLevelNumber(int number);
};
