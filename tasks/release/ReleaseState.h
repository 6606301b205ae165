/// A prisoner walks to the registry, signs out and leaves. It has no end: he does.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/QueueingTaskState.h"

class ExitCorridor;
class IStateEventsHandler;
class RegistryRoomController;
struct DialogueData;

class ReleaseState final : public QueueingTaskState {
public:
    ReleaseState(Prisoner& prisoner, RegistryRoomController& registryRoom, ExitCorridor& exitCorridor,
                 IStateEventsHandler& eventsHandler, const DialogueData* dialogueData);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;

private:
    void OnTurnCame() override;
    void WalkToRegistry();
    void WalkToExit();

    RegistryRoomController& _registryRoom;
    ExitCorridor& _exitCorridor;
    const DialogueData* _dialogueData;
    bool _isFirstEnter = true;
    bool _isClothesChanged = false;
};
