/*
 * Shows a prisoner's points and turns its buttons into events. A click changes no points here:
 * listeners must answer with `AddPoints` or `ResetPoints`. `Init` wires the buttons, and `SetData`
 * must follow before a click, as the handlers use the prisoner.
 */
#include "ui/rehabilitation/GUIRehabCard.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "ui/hud/GUIPrisonerView.h"

void GUIRehabCard::Init() {
    assignButton->OnClick += {this, [this] { OnAssign(*this, *_prisoner); }};
    // Sends only what was given on this screen: 3 points on arrival and 5 now make 2.
    resetButton->OnClick += {this, [this] { OnReset(*this, *_prisoner, _currentPoints - _prisonerPoints); }};
}

void GUIRehabCard::SetData(Prisoner& prisoner, const Sprite& portrait, int maxPoints) {
    _prisoner = prisoner;
    _maxPoints = maxPoints;
    _prisonerPoints = _currentPoints = prisoner.RehabilitationPoints();
    prisonerView->SetData(portrait, prisoner.Name());
    currentPointsSlider->SetRange(0, maxPoints);
    prisonerPointsSlider->SetRange(0, maxPoints);
    prisonerPointsSlider->SetValue(_prisonerPoints);
    SetReadyForRelease(false);
    // Adds nothing, but refreshes the slider, the text and the reset button from the values set
    // above.
    AddPoints(0);
}

void GUIRehabCard::AddPoints(int points) {
    _currentPoints += points;
    currentPointsSlider->SetValue(_currentPoints);
    rehabilitationPoints->SetText(LocalizedString("Rehabilitation", "points").With(_currentPoints, _maxPoints));
    resetButton->SetInteractable(_prisonerPoints < _currentPoints);
}

void GUIRehabCard::SetReadyForRelease(bool isReady) {
    _readyForRelease = isReady;
    readyForReleaseObject->SetActive(isReady);
    readyForReleaseBackground->SetActive(isReady);
    regularPointsObject->SetActive(!isReady);
    regularBackground->SetActive(!isReady);
    // A prisoner who is ready takes no more points. The reset button is left alone, so that points
    // can still be taken back.
    assignButton->SetInteractable(!isReady);
}
