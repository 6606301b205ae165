/*
 * Shows and hides a pooled dart and flies it to a point by a tween, which is killed on disposal so
 * that it can't go on moving a dart that is back in the pool.
 */
#include "player/objects/Dart.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/tweens/Tweens.h"

void Dart::Init() {
    Node().SetActive(true);
}

void Dart::Dispose() {
    _moveTween.Kill();
    Node().SetActive(false);
}

void Dart::MoveTo(Vec3 target, SceneObject& parent) {
    Node().SetParent(&parent);
    TransformExtensions::ResetLocalRotation(Node());
    _moveTween = Tweens::Move(Node(), target, throwDuration).SetEase(Ease::OutCubic);
}
