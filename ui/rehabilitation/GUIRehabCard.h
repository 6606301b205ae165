/// One prisoner on the completion screen, with the points that he had and those that he is being given.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class GUIPrisonerView;
class Label;
class Prisoner;
class Slider;
class Sprite;

class GUIRehabCard final : public Component {
public:
    Required<Button> assignButton{"assignButton"};
    Required<Button> resetButton{"resetButton"};
    Required<GUIPrisonerView> prisonerView{"prisonerView"};
    Required<Label> rehabilitationPoints{"rehabilitationPoints"};
    Required<Slider> currentPointsSlider{"currentPointsSlider"};
    /// Keeps the points that he came with.
    Required<Slider> prisonerPointsSlider{"prisonerPointsSlider"};
    Required<SceneObject> readyForReleaseObject{"readyForReleaseObject"};
    Required<SceneObject> readyForReleaseBackground{"readyForReleaseBackground"};
    Required<SceneObject> regularPointsObject{"regularPointsObject"};
    Required<SceneObject> regularBackground{"regularBackground"};

    Event<GUIRehabCard&, Prisoner&> OnAssign;
    /// With the points given since the card was filled.
    Event<GUIRehabCard&, Prisoner&, int> OnReset;

    void Init();
    void SetData(Prisoner& prisoner, const Sprite& portrait, int maxPoints);
    void AddPoints(int points);
    void ResetPoints(int points) { AddPoints(-points); }
    bool ReadyForRelease() const { return _readyForRelease; }
    void SetReadyForRelease(bool isReady);

private:
    Ref<Prisoner> _prisoner;
    int _maxPoints = 0;
    int _prisonerPoints = 0;
    int _currentPoints = 0;
    bool _readyForRelease = false;
};
