/// The people as models: dressed, animated, and ready for their logic. docs/figures.md says where they stand.
#pragma once

#include "platform/scene/Component.h"

class Animator;
class EyeAnimator;
class EyesController;
class PrisonerAnimatorController;
class PrisonerAudioSource;
class PrisonerContainers;
class PrisonerEffects;
class PrisonerSkinChanger;
class PrisonerSuitComponent;

namespace Content {

/// Clips move the bones and never the root. Standing, the hips are 0.74 m up, the eyes 1.5 and the crown 1.75.
struct Figure {
    /// The child of the root that holds every bone and mesh.
    SceneObject* model = nullptr;
    SceneObject* hips = nullptr;
    SceneObject* chest = nullptr;
    /// Its pivot is the neck; the middle of the head is 0.24 m above it.
    SceneObject* head = nullptr;
    SceneObject* leftHand = nullptr;
    SceneObject* rightHand = nullptr;
    SceneObject* leftFoot = nullptr;
    SceneObject* rightFoot = nullptr;
    Animator* animator = nullptr;
    EyeAnimator* eyes = nullptr;
};

/// The components are on the root and filled in, except for the animator controller's collider fields.
struct PrisonerFigure : Figure {
    PrisonerAnimatorController* animatorController = nullptr;
    PrisonerEffects* effects = nullptr;
    EyesController* eyesController = nullptr;
    PrisonerAudioSource* audio = nullptr;
    PrisonerContainers* containers = nullptr;
    PrisonerSkinChanger* skinChanger = nullptr;
    PrisonerSuitComponent* suit = nullptr;
};

struct CookFigure : Figure {
    SceneObject* trayContainer = nullptr;
    SceneObject* foodContainer = nullptr;
};

struct AvatarFigure : Figure {
    PrisonerAnimatorController* animatorController = nullptr;
};

/// He has neither head nor clothes until he is given a skin and a suit.
PrisonerFigure AddPrisonerFigure(SceneObject& root);
/// These two play "Move", "Idle" and "Talk".
Figure AddBritFigure(SceneObject& root);
Figure AddBossFigure(SceneObject& root);
CookFigure AddCookFigure(SceneObject& root);
/// The player, as the rehabilitation scene shows him.
AvatarFigure AddAvatarFigure(SceneObject& root);

} // namespace Content
