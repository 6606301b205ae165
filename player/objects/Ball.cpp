/*
 * Moves the ball with two tween sequences, one for a shot and one for a single bounce, and hands
 * it to physics when the shot lands. Both move the same node, so a shot, a throw and a fall each
 * stop the bounce first, and a pick-up stops the shot.
 */
#include "player/objects/Ball.h"

#include "foundation/sound/SFXAudioSource.h"
#include "platform/tweens/Tweens.h"

namespace {

/// Of the ball's centre as it bounces.
constexpr float GroundHeight = 0.2f;

} // namespace

void Ball::ThrowBall(Vec3 target) {
    StopDribbling();
    SceneObject& node = Node();
    node.SetParent(nullptr);
    _flight.Kill();
    // The three moves run together: x and z evenly, the height by the curve. From a hand at 2 to a
    // target at 3, the curve's 1.75 at 0.6 puts the ball at 3.75 after 60% of the flight, and its
    // closing 1 ends it on the target.
    _flight = Tweens::NewSequence(this)
                  .Append(Tweens::MoveAxis(node, 0, target.x, flayDuration).SetEase(Ease::Linear))
                  .Join(Tweens::MoveAxis(node, 2, target.z, flayDuration).SetEase(Ease::Linear))
                  .Join(Tweens::MoveAxis(node, 1, target.y, flayDuration).SetEase(animationCurve))
                  .AppendCallback({this, &Ball::OnFlightEnded});
}

void Ball::OnFlightEnded() {
    sfxAudioSource->Play();
    // Only the body and the collider change here; the state stays what it was.
    SetPhysical(true);
}

void Ball::Dribble() {
    StopDribbling();
    SceneObject& node = Node();
    const Vec3 groundPoint{node.Position().x, GroundHeight, node.Position().z};
    // The ground point is fixed at the start, but the last move goes to the parent's origin, so
    // the ball returns to the hand even if that has moved. With the default durations a bounce
    // takes 0.1 + 0.05 + 0.05 + 0.2 = 0.4 seconds.
    _dribble = Tweens::NewSequence(this)
                   .Append(Tweens::Move(node, groundPoint, dribbleDownDuration).SetEase(Ease::InQuad))
                   .AppendCallback({sfxAudioSource, &SFXAudioSource::Play})
                   .Append(Tweens::Scale(node, {1, compressionAmount, 1}, compressionDuration))
                   .Append(Tweens::Scale(node, 1, compressionDuration).SetEase(Ease::InQuad))
                   .Append(Tweens::LocalMove(node, Vec3(0), returnDuration));
}

// The scale is restored because the bounce may be cut short while the ball is squashed.
void Ball::StopDribbling() {
    // A dribble returns to the parent's origin, which for a ball that was let go is the world's.
    if (_dribble.IsActive()) Node().SetLocalScale(Vec3(1));
    _dribble.Kill();
}

void Ball::OnPicked() {
    _flight.Kill();
    PickableObject::OnPicked();
}

void Ball::Throw(Vec3 direction) {
    StopDribbling();
    PickableObject::Throw(direction);
}

void Ball::FallDown() {
    StopDribbling();
    PickableObject::FallDown();
}
