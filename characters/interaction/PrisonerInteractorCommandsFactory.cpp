/*
 * Builds the list of commands that the player gets for one prisoner and carries out the chosen
 * one. `Create` checks the conditions when the list is made, but a command may run later, so
 * sending to work and giving check them again. Most commands end by asking the interactor to
 * update the list, because running them can change what is possible.
 */
#include "characters/interaction/PrisonerInteractorCommandsFactory.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/DialogueState.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "characters/yard/PrisonerChillingState.h"
#include "foundation/tracking/MovementTracker.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Clothes.h"
#include "world/collection/CollectableObject.h"
#include "world/rooms/YardRoomController.h"
#include "world/workshop/FactoryController.h"

Commands PrisonerInteractorCommandsFactory::Create(PlayerObjectsInteractor& player) {
    const IPrisonerState* state = _interactor.Prisoner().BehaviorController().GetCurrentState();
    // No commands at all in combat, while a disable reason holds, or in the middle of a dialogue.
    // A null state is no `DialogueState`, so it passes.
    if (_interactor.IsInCombat() || !_interactor.IsInteractionDataEnabled() ||
        dynamic_cast<const DialogueState*>(state))
        return {};

    Commands commands;
    if (_interactor.CanBeReleased()) {
        commands.push_back(MakeCommand(_interactor.releaseCommandLabel, CommandType::Talk,
                                       {this, &PrisonerInteractorCommandsFactory::Release}));
    }
    if (CanBeSentToWork()) {
        commands.push_back(MakeCommand(_interactor.sendToWorkCommandLabel, CommandType::Work,
                                       {this, &PrisonerInteractorCommandsFactory::SendToWork}));
    }
    // Empty hands give a null `held`, which `CheckCanTakeObject` refuses, so no Give is listed.
    // The lambda keeps its own `Ref` to test again when the command runs; the player is captured
    // by reference and must outlive the command.
    if (const Ref<PickableObject> held = player.PickedObject(); _interactor.CheckCanTakeObject(held)) {
        const auto give = [this, &player, held] {
            if (held) Give(player, *held);
        };
        commands.push_back(MakeCommand(_interactor.giveCommandLabel, CommandType::Give, {this, give}));
    }
    // Listed last and without a condition of its own, so whenever commands are given at all, there
    // is at least this one.
    commands.push_back(MakeCommand(_interactor.talkCommandLabel, CommandType::Listen,
                                   {&_interactor, &PrisonerInteractor::ShowReplica}));
    return commands;
}

bool PrisonerInteractorCommandsFactory::CanBeSentToWork() const {
    const Prisoner& prisoner = _interactor.Prisoner();
    // Work would wipe his waiting to be let out, and the release would wait for him for ever.
    if (_interactor.CanBeReleased()) return false;
    // He must be chilling, in the yard, and a factory must be free. A null state or room makes its
    // cast null and the answer false.
    return dynamic_cast<const PrisonerChillingState*>(prisoner.BehaviorController().GetCurrentState()) &&
           _factoryController.HaveFreeFactories() &&
           dynamic_cast<const YardRoomController*>(prisoner.MovementTracker().CurrentRoom());
}

void PrisonerInteractorCommandsFactory::Release() {
    _interactor.Prisoner().SetCurrentNeed(PrisonerNeed(NeedsTypes::Release));
    // The flag is cleared before the reset, because the reset refreshes the commands, and a list
    // built then would still offer the release.
    _interactor.SetCanBeReleased(false);
    _interactor.ResetInteractionData();
    _interactor.UpdateCommands();
}

void PrisonerInteractorCommandsFactory::SendToWork() {
    // The command may have been listed before he was given something else to do.
    if (CanBeSentToWork()) _interactor.Prisoner().SetToWork();
    _interactor.UpdateCommands();
}

void PrisonerInteractorCommandsFactory::Give(PlayerObjectsInteractor& player, PickableObject& object) {
    // He may have come to want something else since the command was listed.
    if (!_interactor.CheckCanTakeObject(&object)) return _interactor.UpdateCommands();

    if (PrisonerInteractor::IsAccessory(&object)) {
        // The cast is unchecked and relies on every kind that `IsAccessory` accepts being
        // `Clothes`. Keep this in mind when adding a kind there.
        const Ref<Clothes> accessory = static_cast<Clothes&>(object);
        // An accessory is worn, not held, so it goes through a transfer that ends in `PutOn`,
        // while other objects go through `GiveObject`.
        player.TransferObject(object, _interactor, {this, [this, accessory] { PutOn(*accessory); }});
    } else {
        player.GiveObject(object, _interactor);
        _interactor.UpdateCommands();
    }
}

void PrisonerInteractorCommandsFactory::PutOn(Clothes& accessory) {
    // Not every accessory has a `CollectableObject`; one without it is simply put on.
    if (auto* collectable = accessory.Node().Find<CollectableObject>()) collectable->Collect();
    _interactor.Prisoner().SuitComponent().SetSuit(accessory.bodyPartType, accessory.AnaliticsID);
    // Comes after `SetSuit`, so that the save is asked for with the new part already on.
    _interactor.Prisoner().SaveSuit();
}
