/*
 * Assembles the player as a chain of nested objects: body, camera pivot, camera rig, eye and
 * hands. A movement applied to one link carries everything below it, so the hands follow the view
 * without code of their own. The movement controller is made first, because hands, camera
 * animation and combat all refer to it; the hands come next, because interaction and combat share
 * them. Input lives on a second root object. The returned pointers refer to components owned by
 * the scene.
 */
#include "content/player/PlayerRig.h"

#include "content/characters/HandsModel.h"
#include "content/sounds/Sounds.h"
#include "foundation/components/HandsScaler.h"
#include "foundation/sound/SFXAudioSource.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/audio/AudioListener.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"
#include "player/BootStrap.h"
#include "player/body/EyesOutOfHeads.h"
#include "player/combat/PlayerCameraAnimator.h"
#include "player/combat/PlayerCombatController.h"
#include "player/dialogues/DialogueController.h"
#include "player/hands/HandAnimator.h"
#include "player/hands/HandController.h"
#include "player/interaction/PlayerObjectsInteractor.h"

namespace Content {
namespace {

// Used for both the camera pivot and the collision head, so the two stay level when it changes.
constexpr float EyeHeight = 1.6f;

SFXAudioSource& OwnSound(SceneObject& object, const std::string& name) {
    return AddSound(object, name, false);
}

HandController& AddHands(SceneObject& eye, FirstPersonController& player) {
    SceneObject& rig = eye.AddChild("Hands Rig");
    rig.SetLayer(GameLayers::Hands);
    // On a narrow screen the hands sit a little further off, to stay clear of its sides.
    auto& scaler = rig.Add<HandsScaler>();
    // At 4:3 the hands sit 0.06 m further forward and 0.025 m lower; at 16:9 they keep the default
    // placement.
    scaler.minRatioHandsScale = {.targetScreenRation = 4 / 3.0f, .handsPosition = {0, -0.025f, 0.06f}};
    scaler.maxRatioHandsScale = {.targetScreenRation = 16 / 9.0f};

    auto& hands = rig.Add<HandController>();
    hands.player = player;
    hands.handAnimator = rig.Add<HandAnimator>();
    // The model is built under the rig and also receives the hand controller, so both must exist
    // by now.
    hands.handAnimator->animator = AddHandsModel(rig, hands);
    // Hangs on the eye beside the rig, so shifting the rig for a narrow screen does not shift the
    // point where throws start.
    hands.throwPoint = eye.AddChild("Throw Point", {0.05f, -0.12f, 0.65f}, {-8, 0, 0});
    hands.takeObjectAudioSource = OwnSound(rig, "Pick Up");
    hands.movingAudioSource = OwnSound(rig, "Footstep");
    hands.throwObjectAudioSource = OwnSound(rig, "Throw");
    hands.transferObjectAudioSource = OwnSound(rig, "Give");
    return hands;
}

PlayerCameraAnimator& AddCameraAnimator(SceneObject& cameraRig, FirstPersonController& player) {
    auto& animator = cameraRig.Add<PlayerCameraAnimator>();
    animator.player = player;
    animator.cameraAnimator = cameraRig.Add<Animator>("PlayerCamera");
    // Starts switched off, so the clip does not hold the camera rig in a pose during normal play.
    animator.cameraAnimator->SetEnabled(false);
    return animator;
}

} // namespace

PlayerParts BuildPlayer() {
    SceneObject& body = SceneObject::Create("Player");
    body.SetLayer(GameLayers::Player);
    body.Add<NavBystander>();
    // One object each for the pitch, for the fall of a defeat and for the shake of a hit.
    SceneObject& pivot = body.AddChild("Camera Pivot", {0, EyeHeight, 0});
    SceneObject& cameraRig = pivot.AddChild("Camera Rig");
    SceneObject& eye = cameraRig.AddChild("Player Camera");
    eye.Add<AudioListener>();

    PlayerParts parts;
    parts.camera = &eye.Add<Camera>();
    parts.camera->isMain = true;
    parts.movementTracker = &body.Add<MovementTracker>();
    parts.dialogueController = &body.Add<DialogueController>();

    // The assignment stores the pointer in `parts` and yields it at once, so the reference and the
    // returned field are the same component. The same form is used for the interactor and combat.
    FirstPersonController& player = *(parts.player = &body.Add<FirstPersonController>());
    player.body = body.Add<CharacterController>();
    // What stands at head height, a machine's top or a pin, stays clear of the camera.
    player.body->headRadius = 0.45f;
    player.body->headHeight = EyeHeight;
    player.cameraPivot = pivot;
    auto& eyesOut = body.Add<EyesOutOfHeads>();
    // The same CharacterController that moves the player, so both work with one collision shape.
    eyesOut.body = player.body;
    eyesOut.eyes = eye;
    parts.handController = &AddHands(eye, player);

    PlayerObjectsInteractor& interactor = *(parts.objectsInteractor = &body.Add<PlayerObjectsInteractor>());
    interactor.handController = parts.handController;
    interactor.pickUpCommandLabel = LocalizedString("Player", "take");
    interactor.giveCommandLabel = LocalizedString("Player", "give");

    PlayerCombatController& combat = *(parts.combatController = &body.Add<PlayerCombatController>());
    combat.handController = parts.handController;
    combat.cameraAnimator = AddCameraAnimator(cameraRig, player);
    combat.playerCamera = parts.camera;
    combat.takeHitAudioSource = OwnSound(body, "Player Hurt");
    combat.defeatAudioSource = OwnSound(body, "Task Failed");

    // Not on the body, which is switched off while a new building is shown.
    SceneObject& controls = SceneObject::Create("Player Controls");
    parts.inputTuner = &controls.Add<PlayerInputTuner>();
    parts.bootStrap = &controls.Add<BootStrap>();
    parts.bootStrap->player = player;
    // The same tuner that `parts` returns, so what the caller later sets on it also reaches the
    // boot strap.
    parts.bootStrap->playerInputTuner = parts.inputTuner;
    return parts;
}

} // namespace Content
