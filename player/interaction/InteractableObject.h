/// The usual interactable object: a title, an outline while it is aimed at, and no commands until a subclass adds them.
#pragma once

#include "platform/scene/Component.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/ObjectHighligher.h"

class InteractableObject : public Component, public IInteractableObject {
public:
    LocalizedString title;
    Ref<ObjectHighligher> highlighter;

    LocalizedString Title() const override { return title; }
    bool IsInteractable() const override { return true; }
    void OnInteractionStarted(PlayerInteractionType type) override;
    void OnInteractionFinished(PlayerInteractionType type) override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor& interactor) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    /// The title alone.
    std::shared_ptr<IInteractionData> GetInteractionData() override;

protected:
    void SetHighlighted(bool isHighlighted);
};
