/*
 * Attaches gameplay components to scene objects and fills in the references they need, so that
 * room code only supplies places and targets. Most helpers create a child, add one component and
 * return it for further setup; the idle context helpers instead append to lists on a context that
 * already exists. Objects and rooms passed in must be set up beforehand, because their pointers
 * are copied during the call.
 */
#include "content/kit/Wiring.h"

#include "content/kit/Paints.h"
#include "content/sounds/Sounds.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "world/chat/CommunicationParty.h"
#include "world/chat/PartyCircle.h"
#include "world/construction/Building.h"
#include "world/doors/Door.h"
#include "world/furniture/AlarmButton.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/places/StandingPoint.h"
#include "world/rooms/PrisonerRoom.h"

namespace Content {

// The box is a trigger, so it can be aimed at without blocking movement. Anything that should stop
// the player needs a solid collider of its own.
ObjectHighligher& MakeAimable(SceneObject& object, Vec3 size, Vec3 center) {
    object.SetLayer(GameLayers::Interactable);
    object.Add<BoxCollider>(size, center).SetTrigger(true);
    return ObjectHighligher::AddTo(object);
}

OffScreenTarget& AddMarker(SceneObject& parent, Vec3 position) {
    return parent.AddChild("Marker", position).Add<ObjectOffScreenTarget>();
}

PrisonersCollectionArea& AddCollectionArea(SceneObject& parent, const Spots& waitingPoints, Door& door,
                                           PrisonRoom& targetRoom) {
    SceneObject& object = parent.AddChild("To " + targetRoom.roomId);
    // Sets a world position, since the spot may hang under another parent. `waitingPoints` must
    // therefore hold at least one spot.
    object.SetPosition(waitingPoints.front()->Position());
    auto& area = object.Add<PrisonersCollectionArea>();
    area.waitingPoints = waitingPoints;
    area.targetDoor = &door;
    area.targetRoom = &targetRoom;
    // Only a PrisonerRoom has an idle context; for other rooms the field keeps its default. The
    // pointer is read now, so the room's context must exist before this call.
    if (auto* room = dynamic_cast<PrisonerRoom*>(&targetRoom)) area.targetIdleStateContext = room->idleStateContext;
    return area;
}

QueueController& AddQueue(SceneObject& parent, const Spots& slots, Vec3 lookingTarget) {
    auto& queue = parent.AddChild("Queue").Add<QueueController>();
    queue.queuePositions = slots;
    // A child of `parent` and not of the queue, so `lookingTarget` is in the parent's space.
    queue.lookingTarget = &parent.AddChild("Head Of Queue", lookingTarget);
    return queue;
}

// Appends, so a context can be filled in several calls. Pass each spot once, or it gets a second
// StandingPoint and is listed twice.
void AddStandingPoints(PrisonerIdleStateContext& context, const Spots& spots) {
    for (SceneObject* spot : spots) context.points.push_back(&spot->Add<StandingPoint>());
}

void AddChatCircle(PrisonerIdleStateContext& context, Vec3 center, bool isLarge) {
    // The first circle creates the party on the context's own node; later circles join the same
    // one.
    if (!context.communicationParty) context.communicationParty = context.Node().Add<CommunicationParty>();
    SceneObject& object = context.Node().AddChild("Chat Circle");
    object.SetPosition(center);
    auto& circle = object.Add<PartyCircle>();
    circle.circleType = isLarge ? CircleType::Large : CircleType::Small;
    context.communicationParty->partyCircles.push_back(&circle);
}

Building& AddBuilding(SceneObject& object, const std::string& id, Vec3 pin, Vec3 eye, Vec3 lookAt) {
    auto& building = object.Add<Building>();
    building.config = &Configs::Get<BuildingConfig>(id);
    building.buildTokenTransform = &object.AddChild("Pin Point", pin);
    building.cameraTransform = &object.AddChild("Build Camera Point", eye);
    // LookAt takes a world point, while `lookAt` is local to `object` like `pin` and `eye`, hence
    // the conversion.
    building.cameraTransform->LookAt(object.TransformPoint(lookAt));
    return building;
}

AlarmButton& AddAlarmButton(SceneObject& parent, Vec3 position, float yaw) {
    // The button sinks along its parent's negative x, so here +x points out of the wall.
    SceneObject& object = AddPart(parent, "Call Button", position, yaw - 90, [](MeshBuilder& m) {
        m.Paint(Paints::Token).Box({0.03f, 0, 0}, {0.06f, 0.3f, 0.26f}, 0.025f);
        m.Paint(Paints::Ink).Disc({0.065f, 0, 0}, 0.095f, Math::Right);
    });
    auto& press = object.Add<AlarmButtonAnimator>();
    // The knob is a part of its own so that it can move while the plate stays. It starts on the
    // plate's front at 0.06 and is 0.06 long, more than the 0.035 it sinks.
    press.target = &AddPart(object, "Knob", {0.06f, 0, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Danger).Cylinder({}, {0.06f, 0, 0}, 0.078f, 10, 0.025f);
    });
    press.duration = 0.4f;
    press.minScale = Vec3(0.9f);
    press.deepness = 0.035f;

    auto& button = object.Add<AlarmButton>();
    button.availableLabel = LocalizedString("Prison", "ringBell");
    button.notAvailableLabel = LocalizedString("Prison", "bellOff");
    button.animator = &press;
    button.audioSource = &AddSound(object, "Alarm Ring");
    button.offScreenTarget = AddMarker(object, {0.1f, 0.25f, 0});
    button.highlighter = MakeAimable(object, {0.2f, 0.45f, 0.4f}, {0.08f, 0, 0});
    return button;
}

} // namespace Content
