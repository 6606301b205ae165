/// The player's own two hands, with their clips and the places where they hold things.
#pragma once

class Animator;
class HandController;
class SceneObject;

namespace Content {

/// Builds the hands below `eye`, which looks along +z through a vertical field of about 60 degrees, and fills in the
/// controller's hand places. The animator plays assets/clips/Hands.json.
Animator& AddHandsModel(SceneObject& eye, HandController& controller);

} // namespace Content
