/// A prisoner queues in the shower room for the razor, and shaves at a washbasin.
#pragma once

#include <vector>

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/patterns/IState.h"
#include "tasks/model/QueueingTaskState.h"

class PickableObject;
class SceneObject;
class ShowerRoomController;

// Watches his gifts for the razor, and can be ended early by rehab, in which case he drops what he
// holds.
class ShaveState final : public QueueingTaskState, public IPrisonerObjectsInteractorObserver, public IRehabTerminable {
public:
    ShaveState(Prisoner& prisoner, ShowerRoomController& showerRoom, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;
    void OnRehabTerminate() override;

private:
    void OnTurnCame() override;
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    // Doubles as the callback for a freed washbasin, so it must cope with finding none.
    void WalkToFreeWashbasin();
    void StartShaving();
    void OnShave();
    void WipeOffFoam();
    void ReleaseWashbasin();
    void LeaveRoom();

    ShowerRoomController& _showerRoom;
    // Null except from the moment he is given a washbasin until ReleaseWashbasin; StartShaving
    // relies on it being set.
    SceneObject* _washbasin = nullptr;
    /// The pieces still on his face.
    std::vector<Ref<SceneObject>> _shaveFoam;
    // Never reset, so it outlasts a fight and decides whether he queues again.
    bool _isRazorTaken = false;
};
