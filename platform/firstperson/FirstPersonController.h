/// The player's body and head: it walks, runs, jumps and looks around as the input tuner says.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/NamedEnum.h"
#include "platform/scene/Component.h"

class CharacterController;
class PlayerInputTuner;
struct PlayerInput;

NAMED_ENUM(MoveCondition, Idle, Walk, Run, Jump, Fell, Fall, Climb, Sit, Lean);

/// The yaw is the object's own rotation and the pitch that of `cameraPivot`, so whatever a tween writes there holds.
class FirstPersonController final : public Component {
public:
    Required<CharacterController> body{"body"};
    /// A child at the height of the eyes, with the camera below it.
    Required<SceneObject> cameraPivot{"cameraPivot"};
    /// Metres a second.
    float walkSpeed = 3.8f;
    float runSpeed = 5.6f;
    float acceleration = 30;
    /// 0 for no jumping.
    float jumpHeight = 0.45f;
    /// Degrees; positive is down.
    float minPitch = -75;
    float maxPitch = 80;

    Event<MoveCondition> OnMoveConditionChanged;

    void Init(PlayerInputTuner& inputTuner);

    bool IsInputEnabled() const { return _isInputEnabled; }
    /// Switching it off stops the player and frees the mouse pointer.
    void SetInputEnabled(bool enabled);
    MoveCondition CurrentMoveCondition() const { return _moveCondition; }

    /// A teleport.
    void SetPosition(Vec3 position);
    float Yaw() const;
    void SetYaw(float degrees);
    float Pitch() const;
    /// Clamped.
    void SetPitch(float degrees);
    /// The pitch at which the camera looks at the point.
    float PitchTowards(Vec3 point) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame(float deltaTime) override;
    void Look(Vec2 degrees);
    void Move(const PlayerInput& input, float deltaTime);
    void SetMoveCondition(MoveCondition condition);

    Ref<PlayerInputTuner> _inputTuner;
    bool _isInputEnabled = true;
    MoveCondition _moveCondition = MoveCondition::Idle;
    Vec3 _velocity{0};
    float _secondsInAir = 0;
};
