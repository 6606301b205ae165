/// The lock panel at which the player opens and closes a door.
#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Required.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/InteractableObject.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"

class Door;
class MeshRenderer;
class OffScreenTarget;
class SFXAudioSource;

class Locker final : public InteractableObject, public IActionObject {
public:
    Material openMaterial;
    Material closedMaterial;
    /// Whether the player may open the door at first.
    bool canOpen = true;
    std::string analyticsID;
    std::vector<MeshRenderer*> meshRenderers;
    Required<Door> door{"door"};
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};
    Required<SFXAudioSource> audioSource{"audioSource"};

    /// With `analyticsID`, when the player opens the door here.
    Event<const std::string&> OpenedThroughLock;

    bool IsOpen() const { return _isOpen; }
    bool CanOpen() const { return _canOpen; }
    bool KeepOpen() const { return _keepOpen; }
    bool LeadsToUnbuiltRoom() const { return _interactionData.has_value(); }
    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }

    void Init(LocalizedString openCommandLabel, LocalizedString closeCommandLabel);
    void SyncStatus(bool isOpen, bool shouldNotify);
    // These two change what the player is offered, not what the door allows.
    void SetCanOpen(bool value);
    void SetKeepOpen(bool value);
    void SetInteractionData(std::optional<BuildingInteractionData> data) { _interactionData = std::move(data); }
    /// What the lock does once the player's hand has worked it.
    void OnInteracting();

    void PerformAction() override {}
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor& interactor) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

private:
    bool IsHeldAsItIs() const { return _isOpen ? _keepOpen : !_canOpen; }
    void Press(PlayerObjectsInteractor& interactor);

    bool _isOpen = false;
    bool _canOpen = false;
    bool _keepOpen = false;
    bool _isChangingState = false;
    std::optional<BuildingInteractionData> _interactionData;
    LocalizedString _openCommandLabel;
    LocalizedString _closeCommandLabel;
};
