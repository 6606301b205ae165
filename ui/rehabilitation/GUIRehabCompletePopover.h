/// The screen on which the player hands the earned rehabilitation points to the prisoners.
#pragma once

#include "ui/rehabilitation/GUIRehabCard.h"

class CanvasGroup;
class GameObjectPool;
class GUIHUDView;
class GUIPlayerResourceAnimator;
class GUIPunchAnimator;
class PrisonerSpriteProvider;
class RectTransform;

/// It is only switched on and off, and is no `UI::GUIPopover`.
class GUIRehabCompletePopover final : public Component {
public:
    /// The points still to hand out.
    Required<Label> rehabilitationPoints{"rehabilitationPoints"};
    Required<Button> completeButton{"completeButton"};
    Required<GUIPlayerResourceAnimator> resourcesAnimator{"resourcesAnimator"};
    Required<GUIPunchAnimator> punchAnimator{"punchAnimator"};
    Required<RectTransform> resourcesContainer{"resourcesContainer"};
    Required<CanvasGroup> canvasGroup{"canvasGroup"};
    /// As many as a rehabilitation room seats.
    std::vector<GUIRehabCard*> cards;

    Event<GUIRehabCard&, Prisoner&> OnRehabilitationPointAssigned;
    Event<GUIRehabCard&, Prisoner&, int> OnRehabilitationPointsReset;
    Event<> OnDone;
    Event<bool> ChangedShownState;

    void Init(PrisonerSpriteProvider& spriteProvider, GameObjectPool& pool, GUIHUDView& hud);
    void SetActive(bool isActive);
    /// The screen does nothing until the points have landed.
    void SetData(const std::vector<Ref<Prisoner>>& prisoners, int maxPointsForPrisoner);
    void CollectResources(const RectTransform& container, int count, Callback<> onLanded);
    void SetDoneButtonActive(bool isActive);
    /// No point is left, or nobody can take one.
    bool IsPointsAssigned() const;

private:
    void SetPointsCount(int count);
    void OnAssign(GUIRehabCard& card, Prisoner& prisoner);
    void OnReset(GUIRehabCard& card, Prisoner& prisoner, int points);

    PrisonerSpriteProvider* _spriteProvider = nullptr;
    GUIHUDView* _hud = nullptr;
    int _pointsCount = 0;
};
