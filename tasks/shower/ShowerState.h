/// A prisoner queues at the showers, undresses, waits for a towel and shampoo, washes and dresses again.
#pragma once

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/patterns/IState.h"
#include "tasks/model/QueueingTaskState.h"

class IStateEventsHandler;
class PickableObject;
class ShowerCabin;
class ShowerClothesShelf;
class ShowerRoomController;

enum class ShampooType;

// Reports the towel and the shampoo as behavior events, which is how the player's step learns what
// to bring next. Rehab is passed on to the washing state, if that is the one running.
class ShowerState final : public QueueingTaskState, public IPrisonerObjectsInteractorObserver, public IRehabTerminable {
public:
    ShowerState(Prisoner& prisoner, ShowerRoomController& showerRoom, ShowerClothesShelf& clothesShelf,
                IStateEventsHandler& eventsHandler, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;
    void OnRehabTerminate() override;

private:
    void OnTurnCame() override;
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    void AskForEquipment();
    void WalkToFreeCabin();
    void OnWashingComplete();
    void DressAndLeave();
    void RestoreClothes();
    void ReleaseCabin();

    ShowerRoomController& _showerRoom;
    ShowerClothesShelf& _clothesShelf;
    // Has no meaning until _isShampooReceived is set.
    ShampooType _shampooType{};
    // Held from the moment a free one is found, through the walk and the wash, until ReleaseCabin;
    // null otherwise.
    ShowerCabin* _showerCabin = nullptr;
    // Says whether there are clothes to give back; the only one of the three flags that is ever
    // reset.
    bool _isUndressed = false;
    bool _isTowelReceived = false;
    bool _isShampooReceived = false;
};
