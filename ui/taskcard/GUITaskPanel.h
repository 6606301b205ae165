/// The card of the task in hand. It pays the reward of a task that it shows as completed.
#pragma once

#include "platform/pictures/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/text/LocalizedString.h"
#include "tasks/model/PrisonTask.h"
#include "ui/hud/GUITapButton.h"

class DataProvider;
class GUILevelPanel;
class GUIMoneyPanel;
class GUIRehabTicketsPanel;
class GUIRewardItem;
class GUITaskPanelAnimator;
class GUITaskStepsPanel;
class Image;
class Label;
class SFXAudioSource;

/// It is given one action at a time: the next only after the last one's `onComplete`.
class GUITaskPanel final : public GUITapButton {
public:
    Required<GUITaskPanelAnimator> panelAnimator{"panelAnimator"};
    Required<Label> titleLabel{"titleLabel"};
    Required<Image> icon{"icon"};
    Required<GUITaskStepsPanel> stepsPanel{"stepsPanel"};
    Required<SceneObject> doneMarker{"doneMarker"};
    Required<SFXAudioSource> taskCompleteAudioSource{"taskCompleteAudioSource"};
    Required<GUIRewardItem> moneyRewardItem{"moneyRewardItem"};
    Required<GUIRewardItem> badgeRewardItem{"badgeRewardItem"};
    Required<Image> backgroundImage{"backgroundImage"};
    Sprite regularBackground, fightingBackground, rehabilitationBackground;
    Required<GUIRehabTicketsPanel> ticketsPanel{"ticketsPanel"};
    /// Over the card while it says that its task ended without the player.
    Required<SceneObject> endedNote{"endedNote"};
    Required<Label> endedLabel{"endedLabel"};
    LocalizedString endedText, fightEndedText;
    /// Of game time.
    float endedNoteSeconds = 1.8f;
    /// Over the card for a moment after a step got done with no hand of the player's in it, saying how.
    Required<SceneObject> unaidedNote{"unaidedNote"};
    Required<Label> unaidedLabel{"unaidedLabel"};
    LocalizedString throughOpenDoorText, byTheCookText;
    float unaidedNoteSeconds = 2.5f;

    void Init(GUIMoneyPanel& moneyPanel, GUILevelPanel& levelPanel, DataProvider& dataProvider);

    GUIRehabTicketsPanel& TicketsPanel() const { return *ticketsPanel; }
    /// From the end of a show to the end of the next hide.
    bool IsVisible() const { return _isVisible; }

    void SetTask(const PrisonTask& task);
    void SetReward(PrisonTaskReward reward);
    void UpdateStepsLabel(const PrisonTask& task);

    void ShowTask(Callback<> onComplete);
    void HideTask(Callback<> onComplete);
    void ChangeTask(PrisonTask& task, Callback<> onComplete);
    /// Does nothing on a card that is not visible. `onComplete` does not wait for the flights to land.
    void CompleteTask(Callback<> onComplete);
    /// Says for a moment that the task on the card is over and pays nothing; at once on a card that is not visible.
    void ShowTaskEnded(Callback<> onComplete);

    void OnPointerUp(const PointerEvent& event) override;
    bool TakesTouches() const override { return _isVisible; }

private:
    Callback<> ThenSetVisible(bool isVisible, Callback<> onComplete);
    Routine HoldEndedNote(Callback<> onComplete);
    void SayIfUnaided(const PrisonTask& task);
    Routine HoldUnaidedNote(int note);
    void PayReward();
    void OnRewardAccepted();

    Ref<GUIMoneyPanel> _moneyPanel;
    Ref<GUILevelPanel> _levelPanel;
    Ref<DataProvider> _dataProvider;
    bool _isVisible = false;
    int _rewardsCount = 0;
    PrisonTaskReward _currentReward;
    TaskCategory _currentTaskCategory = TaskCategory::Regular;
    Callback<> _onRewardReceived;
    /// The last step whose note was shown, so that each is said once.
    Ref<const PrisonTaskStep> _saidStep;
    int _unaidedNotes = 0;
};
