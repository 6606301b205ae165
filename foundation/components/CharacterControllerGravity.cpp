/*
 * Moves the controller by gravity times the frame time and stores no velocity, so the fall never
 * quickens.
 */
#include "foundation/components/CharacterControllerGravity.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

void CharacterControllerGravity::AfterUpdates(float deltaTime) {
    Node().Get<CharacterController>().Move(Physics::Gravity * deltaTime);
}
