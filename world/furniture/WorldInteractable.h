/// What the prison's aimable fittings share: a title, an outline and the one command that most of them offer.
#pragma once

#include "platform/scene/Component.h"
#include "player/interaction/IInteractableObject.h"

class ObjectHighligher;

class WorldInteractable : public Component, public IInteractableObject {
public:
    LocalizedString title;
    /// The outline while it is aimed at, if it has one.
    Ref<ObjectHighligher> highligher;

    LocalizedString Title() const override { return title; }
    bool IsInteractable() const override { return _isInteractable; }
    void OnInteractionStarted(PlayerInteractionType) override { SetHighlighted(true); }
    void OnInteractionFinished(PlayerInteractionType) override { SetHighlighted(false); }
    std::shared_ptr<IInteractionData> GetInteractionData() override;

protected:
    /// One that can be run with a busy hand.
    static Commands OneCommand(LocalizedString label, CommandType type, Callback<> action);
    void SetHighlighted(bool isHighlighted);

    bool _isInteractable = true;
};
