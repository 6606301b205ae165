/*
 * Turns one frame's input into motion of the player's body and head. The view turns before the
 * body moves, so a step already goes along the new yaw. The velocity is carried from frame to
 * frame, and the move condition follows from it, the grounding and the input. Being disabled
 * clears the velocity and goes back to Idle.
 */
#include "platform/firstperson/FirstPersonController.h"

#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace {

/// Leaving the ground for less than this is a step, not a fall.
constexpr float FallSeconds = 0.15f;

} // namespace

void FirstPersonController::Init(PlayerInputTuner& inputTuner) {
    _inputTuner = inputTuner;
}

void FirstPersonController::WhenEnabled() {
    // The wish follows the input switch, so enabling the component while its input is off leaves
    // the pointer free.
    Input::SetCaptureWanted(this, _isInputEnabled);
    if (_inputTuner) _inputTuner->ResetInput();
}

void FirstPersonController::WhenDisabled() {
    Input::SetCaptureWanted(this, false);
    _velocity = Vec3(0);
    // Move passes its velocity on to the bystander; without this the last walking speed would stay
    // there.
    if (NavBystander* bystander = Node().Find<NavBystander>()) bystander->velocity = Vec3(0);
    SetMoveCondition(MoveCondition::Idle);
}

void FirstPersonController::SetInputEnabled(bool enabled) {
    // A repeated call must not cost the player his speed or his current drag.
    if (enabled == _isInputEnabled) return;
    _isInputEnabled = enabled;
    // The vertical speed stays, so a player switched off in mid-air keeps falling as before.
    _velocity.x = _velocity.z = 0;
    Input::SetCaptureWanted(this, enabled && IsActiveAndEnabled());
    if (_inputTuner) _inputTuner->ResetInput();
}

void FirstPersonController::SetPosition(Vec3 position) {
    Node().SetPosition(position);
    _velocity = Vec3(0);
}

float FirstPersonController::Yaw() const {
    return Math::YawOf(Node().Forward());
}

void FirstPersonController::SetYaw(float degrees) {
    Node().SetRotation(Math::Euler(0, degrees, 0));
}

float FirstPersonController::Pitch() const {
    const Vec3 forward = cameraPivot->LocalRotation() * Math::Forward;
    // Positive is down: a forward of (0, -0.5, 0.866) gives atan2(0.5, 0.866), which is 30
    // degrees.
    return glm::degrees(std::atan2(-forward.y, glm::length(Math::Flat(forward))));
}

void FirstPersonController::SetPitch(float degrees) {
    cameraPivot->SetLocalEulerAngles({std::clamp(degrees, minPitch, maxPitch), 0, 0});
}

float FirstPersonController::PitchTowards(Vec3 point) const {
    const Vec3 offset = point - cameraPivot->Position();
    return glm::degrees(std::atan2(-offset.y, glm::length(Math::Flat(offset))));
}

void FirstPersonController::EachFrame(float deltaTime) {
    // With the input off the wishes are empty, but Move still runs, so gravity and landing go on.
    // Read comes before the time check: what is dragged while no time passes is taken and dropped
    // instead of piling up into one jerk.
    const PlayerInput input = _inputTuner && _isInputEnabled ? _inputTuner->Read() : PlayerInput();
    if (deltaTime <= 0) return;
    Look(input.look);
    Move(input, deltaTime);
}

void FirstPersonController::Look(Vec2 degrees) {
    if (degrees == Vec2(0)) return;
    SetYaw(Yaw() + degrees.x);
    // The look is positive upwards and the pitch downwards, hence the minus: from pitch 10, a look
    // of 4 up gives 6.
    SetPitch(Pitch() - degrees.y);
}

void FirstPersonController::Move(const PlayerInput& input, float deltaTime) {
    // Only the yaw turns the wish, so looking at the floor does not slow the walk.
    const Vec3 wish = Math::Euler(0, Yaw(), 0) * Vec3(input.move.x, 0, input.move.y);
    // Letting go of the stick or the keys stops him on the spot; in the air he only slows down, at `acceleration`.
    const bool stops = input.move == Vec2(0) && body->IsGrounded();
    // The level speed changes by at most `acceleration * deltaTime`: at 30 and 0.02 s that is 0.6
    // a frame, so walking speed, 3.8, is reached from rest in seven frames.
    const Vec3 level = stops ? Vec3(0)
                             : Math::MoveTowards(Math::Flat(_velocity), wish * (input.run ? runSpeed : walkSpeed),
                                                 acceleration * deltaTime);
    _velocity = {level.x, _velocity.y + Physics::Gravity.y * deltaTime, level.z};
    const bool jumps = input.jump && jumpHeight > 0 && body->IsGrounded();
    // The speed that gravity uses up over `jumpHeight`: with a gravity of -10 and 0.45 m it is the
    // root of 9, 3 m/s. It replaces the vertical speed, so it has to come after gravity is added.
    if (jumps) _velocity.y = std::sqrt(-2 * Physics::Gravity.y * jumpHeight);

    body->Move(_velocity * deltaTime);
    // Those who stand in his way step aside for what he means to do, not for what the body managed.
    if (NavBystander* bystander = Node().Find<NavBystander>()) bystander->velocity = Math::Flat(_velocity);

    const bool wasInAir = _moveCondition == MoveCondition::Jump || _moveCondition == MoveCondition::Fall;
    // The body has moved by now, so this can differ from the grounding that allowed the jump.
    if (!body->IsGrounded()) {
        _secondsInAir += deltaTime;
        if (jumps) SetMoveCondition(MoveCondition::Jump);
        // A jump turns into a fall only once he is on his way down; a low step ends before the
        // time is up and keeps its walking condition.
        if (_velocity.y < 0 && _secondsInAir > FallSeconds) SetMoveCondition(MoveCondition::Fall);
        return;
    }
    // Otherwise gravity would pile up while he stands, and he would drop at full speed from the
    // next edge.
    _velocity.y = 0;
    _secondsInAir = 0;
    // Fell lasts one grounded frame, since it does not count as being in the air in the next.
    if (wasInAir) return SetMoveCondition(MoveCondition::Fell);
    if (input.move == Vec2(0)) return SetMoveCondition(MoveCondition::Idle);
    SetMoveCondition(input.run ? MoveCondition::Run : MoveCondition::Walk);
}

void FirstPersonController::SetMoveCondition(MoveCondition condition) {
    // The new condition is stored before the event fires, so listeners that ask for the current
    // one get it.
    if (std::exchange(_moveCondition, condition) != condition) OnMoveConditionChanged(condition);
}
