/// The components that every room needs, made ready in one call. Positions are local to the parent.
#pragma once

#include "content/kit/Placing.h"

class AlarmButton;
class Building;
class Door;
class ObjectHighligher;
class OffScreenTarget;
class PrisonRoom;
class PrisonerIdleStateContext;
class PrisonersCollectionArea;
class QueueController;

namespace Content {

/// Lets the player aim at `object`, which must carry the interactable itself, and outlines all that is below it.
ObjectHighligher& MakeAimable(SceneObject& object, Vec3 size, Vec3 center = {});
/// Where a task's marker floats.
OffScreenTarget& AddMarker(SceneObject& parent, Vec3 position);

/// Waiting points in front of a door. The idle context on the other side is that of `targetRoom`, if it has one.
PrisonersCollectionArea& AddCollectionArea(SceneObject& parent, const Spots& waitingPoints, Door& door,
                                           PrisonRoom& targetRoom);
/// `slots` go from the front of the line to its end.
QueueController& AddQueue(SceneObject& parent, const Spots& slots, Vec3 lookingTarget);
void AddStandingPoints(PrisonerIdleStateContext& context, const Spots& spots);
/// In the world. A large circle needs 1.4 m of free floor all round, a small one 1 m.
void AddChatCircle(PrisonerIdleStateContext& context, Vec3 center, bool isLarge);

/// Makes `object`, which carries the handler, buyable. The pin floats at `pin`; the build camera is at `eye`.
Building& AddBuilding(SceneObject& object, const std::string& id, Vec3 pin, Vec3 eye, Vec3 lookAt);
/// A call button whose back is at `position`.
AlarmButton& AddAlarmButton(SceneObject& parent, Vec3 position, float yaw);

} // namespace Content
