/*
 * Relays each frame's time step to OnUpdate from one object that outlives scenes.
 */
#include "foundation/patterns/UpdateHandler.h"

void UpdateHandler::WhenCreated() {
    if (_instance) return Node().Destroy();
    _instance = this;
    Node().SetParent(nullptr);
    Node().KeepAcrossLoads();
}

void UpdateHandler::EachFrame(float deltaTime) {
    OnUpdate(deltaTime);
}
