/// A piece of clothing on display. Taking it gives a copy that can be carried.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Template.h"
#include "player/interaction/InteractableObject.h"

struct SuitData {
    LocalizedString title;
    Sprite icon;
    std::string id;
};

struct SpawnableSuitData : SuitData {
    /// Has a `Clothes`.
    Template prefab;
};

class ClothesObject final : public InteractableObject, public IPoolableObject {
public:
    ::SpawnableSuitData spawnableSuitData;
    LocalizedString pickUpCommandLabel;
    std::string analyticsID;

    // The accessor hides the type of the same name inside the class, so the type needs its leading
    // ::.
    const ::SpawnableSuitData& SpawnableSuitData() const { return spawnableSuitData; }
    const LocalizedString& PickUpCommandLabel() const { return pickUpCommandLabel; }
    const std::string& AnaliticsID() const { return analyticsID; }

    // Replaces the command list with this single command. It does not show the object; that is
    // left to the Init() without arguments.
    void Init(std::shared_ptr<CommandData> commandData, std::shared_ptr<IInteractionData> interactionData);

    void Init() override { Node().SetActive(true); }
    // Only hides the object. The command and interaction data stay, so a later Init() shows it
    // with the same ones.
    void Dispose() override { Node().SetActive(false); }
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
    // Empty until the two-argument Init has run; the interaction data is null until then.
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override { return _commands; }
    std::shared_ptr<IInteractionData> GetInteractionData() override { return _interactionData; }

private:
    Commands _commands;
    std::shared_ptr<IInteractionData> _interactionData;
};
