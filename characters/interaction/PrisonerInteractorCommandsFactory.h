/// Lists what the player can do with one prisoner just now.
#pragma once

#include "player/interaction/CommandData.h"

class Clothes;
class FactoryController;
class PickableObject;
class PlayerObjectsInteractor;
class PrisonerInteractor;

class PrisonerInteractorCommandsFactory final : public Object {
public:
    // Both references are kept and must outlive the factory. The interactor owns it, so that one
    // is met.
    PrisonerInteractorCommandsFactory(PrisonerInteractor& interactor, FactoryController& factoryController)
        : _interactor(interactor), _factoryController(factoryController) {}

    Commands Create(PlayerObjectsInteractor& player);

private:
    bool CanBeSentToWork() const;
    // These are bound into commands and run when the player chooses, which may be well after
    // `Create` judged the situation.
    void Release();
    void SendToWork();
    void Give(PlayerObjectsInteractor& player, PickableObject& object);
    void PutOn(Clothes& accessory);

    PrisonerInteractor& _interactor;
    FactoryController& _factoryController;
};
