/// A prisoner as the player aims at him: what he asks for, what he takes, and the markers that show it.
#pragma once

#include "characters/behavior/PrisonerRegularAction.h"
#include "characters/interaction/ExpectedObject.h"
#include "foundation/patterns/Observator.h"
#include "platform/scene/Component.h"
#include "player/dialogues/IDialogueObject.h"
#include "player/interaction/IInteractableObject.h"

class CensoredPanel;
class DataProvider;
class DialogueController;
class DialogueOffScreenTarget;
class FactoryController;
class ObjectHighligher;
class OffScreenTarget;
class PickableObject;
class Prisoner;
class PrisonerInteractor;
class PrisonerInteractorCommandsFactory;
class PrisonerNeedView;
class PrisonerOffScreenTarget;
struct PrisonerInteractionData;
struct ReplicaConfig;

// Why he cannot be dealt with. Several reasons can hold at once, and he is open to the player only
// when none does.
enum class InteractionDataDisableReason { InCombat, PlayerInCombat, WatchingDuel };

class IPrisonerObjectsInteractorObserver {
public:
    virtual ~IPrisonerObjectsInteractorObserver() = default;
    // The kind is the one he was asking for when the object was handed over, read before the
    // pick-up, as his request may differ by the time an observer looks.
    virtual void PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject&) {}
};

class IPrisonerInteractionDataObserver {
public:
    virtual ~IPrisonerInteractionDataObserver() = default;
    // The data is null when he asks for nothing. The call also comes when only the disable reasons
    // changed, so the same data can arrive repeatedly; ask `IsInteractionDataEnabled` whether it
    // counts just now.
    virtual void PrisonerInteractionDataChanged(PrisonerInteractor&, const PrisonerInteractionData*) {}
};

class IPrisonerDialogueInteractorObserver {
public:
    virtual ~IPrisonerDialogueInteractorObserver() = default;
    // Sent by `AcceptDialogueOptionAction`, which does nothing else with the option.
    virtual void PrisonerAcceptedDialogueOption(PrisonerInteractor&, const DialogueOption&) {}
};

class PrisonerInteractor final : public Component,
                                 public IActionObject,
                                 public IInteractableObject,
                                 public IDialogueObject {
public:
    // Not owned. It can stay null, and `GetDialogueData` then returns null when no other line is
    // set.
    const DialogueData* defaultDialogueData = nullptr;
    // Must be set before `ReplicaConfig()` is called, which dereferences it without a test.
    const ::ReplicaConfig* replicaConfig = nullptr;
    Required<ObjectHighligher> highlighter{"highlighter"};
    Required<SceneObject> dialogueReplicaTransform{"dialogueReplicaTransform"};
    Required<PrisonerOffScreenTarget> offScreenTarget{"offScreenTarget"};
    // The `::` picks the type, since an accessor of this class bears the same name and would hide
    // it.
    Required<::OffScreenTarget> combatTargetOffScreenTarget{"combatTargetOffScreenTarget"};
    Required<::DialogueOffScreenTarget> dialogueOffScreenTarget{"dialogueOffScreenTarget"};
    Required<::OffScreenTarget> objectsOffScreenTarget{"objectsOffScreenTarget"};
    Required<CensoredPanel> censoredPanel{"censoredPanel"};
    Required<PrisonerNeedView> needView{"needView"};
    LocalizedString releaseCommandLabel;
    LocalizedString giveCommandLabel;
    LocalizedString sendToWorkCommandLabel;
    LocalizedString talkCommandLabel;

    // Call this before `GetInteractionData` and `GetCommandsForInteractor`, which dereference what
    // is set here.
    void Init(DataProvider& dataProvider, DialogueController& dialogueController, FactoryController& factoryController,
              SceneObject& camera);
    // Lets go of what he holds and hides his markers and the censored panel.
    void PrepareToDestroy();

    ::Prisoner& Prisoner() const;
    const ::ReplicaConfig& ReplicaConfig() const { return *replicaConfig; }
    PrisonerOffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    ::OffScreenTarget* CombatTargetOffScreenTarget() const { return combatTargetOffScreenTarget; }
    ::DialogueOffScreenTarget* DialogueOffScreenTarget() const { return dialogueOffScreenTarget; }
    ::OffScreenTarget* ObjectsOffScreenTarget() const { return objectsOffScreenTarget; }
    PrisonerNeedView& NeedView() const { return *needView; }
    LocalizedString GetPrisonerName() const;
    int GetRehabilitation() const;

    // What he asks for.

    const PrisonerInteractionData* CurrentInteractionData() const { return _prisonerInteractionData.get(); }
    // He keeps a share of the data. A raw pointer from `CurrentInteractionData` is good only until
    // the next call of this, unless someone else holds a share as well.
    void SetInteractionData(std::shared_ptr<PrisonerInteractionData> data);
    void ResetInteractionData();
    /// None means the default line.
    void SetDialogueData(const DialogueData* data);
    void ShowReplica();
    bool CanBeReleased() const { return _canBeReleased; }
    // Only sets the flag. Call `UpdateCommands` afterwards if the player's list should follow, or
    // change the flag before a call that refreshes anyway.
    void SetCanBeReleased(bool canBeReleased) { _canBeReleased = canBeReleased; }
    // Public because the commands factory calls it too, after a command has changed what is
    // possible.
    void UpdateCommands() { OnCommandsUpdated(); }
    void AcceptDialogueOptionAction(const DialogueOption& option);

    void AddDisableReason(InteractionDataDisableReason reason);
    void RemoveDisableReason(InteractionDataDisableReason reason);
    bool IsInteractionDataEnabled() const { return _disableReasons.empty(); }
    // Follows the behavior last given to `SetCurrentBehavior`, not the disable reasons, which can
    // also name combat.
    bool IsInCombat() const { return _isInCombat; }
    void SetCurrentBehavior(PrisonerBehavior behavior);

    void SetHealth(int maxHealth, int currentHealth);
    void SetCensoredVisible(bool isVisible);
    void SetCensoredSitting(bool isSitting);

    // What he holds.

    PickableObject* CurrentObject() const { return _currentObject; }
    /// A hat or glasses, which he takes whether or not he has asked for anything.
    static bool IsAccessory(const PickableObject* object);
    // False for null, and false for everything while a disable reason holds.
    bool CheckCanTakeObject(const PickableObject* object) const;
    /// If he has stopped asking for anything meanwhile, the object falls.
    void GivePickableObject(PickableObject* object);
    // Takes the object without telling the objects observers; `GivePickableObject` is the one that
    // does both.
    void PickUpObject(PickableObject& object);
    /// Forgets it without dropping it.
    void RemoveCurrentObject() { _currentObject = nullptr; }
    void DropCurrentObject();

    void AddObjectsObserver(IPrisonerObjectsInteractorObserver* observer) { _objectsObservator.AddObserver(observer); }
    void RemoveObjectsObserver(IPrisonerObjectsInteractorObserver* observer) {
        _objectsObservator.RemoveObserver(observer);
    }
    bool HasObjectsObserver(const IPrisonerObjectsInteractorObserver* observer) const {
        return _objectsObservator.HasObserver(observer);
    }
    void AddInteractionDataObserver(IPrisonerInteractionDataObserver* observer) {
        _dataObservator.AddObserver(observer);
    }
    void RemoveInteractionDataObserver(IPrisonerInteractionDataObserver* observer) {
        _dataObservator.RemoveObserver(observer);
    }
    void AddDialogueObserver(IPrisonerDialogueInteractorObserver* observer) {
        _dialogueObservator.AddObserver(observer);
    }
    void RemoveDialogueObserver(IPrisonerDialogueInteractorObserver* observer) {
        _dialogueObservator.RemoveObserver(observer);
    }

    // Required by the interface but empty: what the player can do with him comes through
    // `GetCommandsForInteractor`.
    void PerformAction() override {}

    /// His name reaches the display through `GetInteractionData`.
    LocalizedString Title() const override { return {}; }
    // Having no request does not make him closed to the player: he can still be talked to and
    // given a hat.
    bool IsInteractable() const override { return IsInteractionDataEnabled(); }
    void OnInteractionStarted(PlayerInteractionType type) override;
    void OnInteractionFinished(PlayerInteractionType type) override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor& player) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& player) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

    SceneObject& Transform() const override { return Node(); }
    SceneObject& DialogueReplicaTransform() const override { return *dialogueReplicaTransform; }
    IDialogueStateHandler& DialogueStateHandler() const override;
    const DialogueData* GetDialogueData() const override;

private:
    // To be called after a change of the request or the disable reasons.
    void Refresh();
    // The marker's visibility alone, which also depends on the combat flag.
    void RefreshMarker();

    DataProvider* _dataProvider = nullptr;
    // Made in `Init` and null before it. It holds a reference back to this object.
    std::shared_ptr<PrisonerInteractorCommandsFactory> _commandsFactory;
    std::shared_ptr<PrisonerInteractionData> _prisonerInteractionData;
    // The line used when the request brings none of its own.
    const DialogueData* _dialogueData = nullptr;
    // Used as a set: no reason appears twice, and an empty list means enabled.
    std::vector<InteractionDataDisableReason> _disableReasons;
    // Null when his hands are empty.
    Ref<PickableObject> _currentObject;
    bool _isInCombat = false;
    bool _canBeReleased = false;
    Observator<IPrisonerObjectsInteractorObserver> _objectsObservator;
    Observator<IPrisonerInteractionDataObserver> _dataObservator;
    Observator<IPrisonerDialogueInteractorObserver> _dialogueObservator;
};
