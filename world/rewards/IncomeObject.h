/// A money earner that is built by watching an advertisement.
#pragma once

#include "platform/scene/Required.h"
#include "player/interaction/InteractableObject.h"

class Collider;
struct IncomeObjectConfig;

// Starts unbuilt and changes through SetAsBuilt; nothing here turns it back.
class IncomeObject final : public InteractableObject {
public:
    // Has to be set before Config or Title is called, as both dereference it.
    const IncomeObjectConfig* config = nullptr;
    Required<SceneObject> builtView{"builtView"};
    Required<SceneObject> pinView{"pinView"};
    LocalizedString buildCommandLabel;
    Required<Collider> interactionCollider{"interactionCollider"};

    // Carries the object itself, so that one handler can serve many of them.
    Event<IncomeObject&> OnInteract;

    const IncomeObjectConfig& Config() const { return *config; }
    void SetAsBuilt();

    // Rests on the same flag as the commands, so the two agree on when the object can be worked.
    bool IsInteractable() const override { return !_isBuilt; }
    LocalizedString Title() const override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override {
        return InteractionIcon::Build;
    }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;

private:
    // Not saved by the object; IncomeObjectsController sets it again at the start from the saved
    // ids.
    bool _isBuilt = false;
};
