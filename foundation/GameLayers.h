/// The game's scene layers, and which of them meet.
#pragma once

#include "platform/physics/LayerMask.h"

namespace GameLayers {

/// Floors, walls and furniture: solid, baked into the navigation mesh, and in the way of the aim.
constexpr int Default = 0;
/// As `Default`, but not baked: door leaves, and whatever else is solid only for a time.
constexpr int Door = 1;
/// An invisible wall: solid and baked, but the aim passes through it.
constexpr int Blocker = 2;
/// What can be aimed at, with its one `IInteractableObject` on the collider's object. A solid collider here is
/// furniture too; a trigger is only aimed at, as a character's interaction collider is.
constexpr int Interactable = 3;
/// Carried objects. They can be aimed at, land on the level and are tracked by rooms; people walk through them.
constexpr int Item = 4;
/// As `Item`, but the aim passes through: weapons and raw material.
constexpr int UnaimableItem = 5;
/// The player's capsule.
constexpr int Player = 6;
/// The body capsule of a prisoner or of the staff, with a kinematic `Rigidbody`. The aim passes through it.
constexpr int Character = 7;
/// The trigger volumes of rooms and doors. They meet the player, characters and items.
constexpr int RoomVolume = 8;
/// A trigger volume that only the player sets off.
constexpr int PlayerVolume = 9;
/// The trigger volume that fills a cell. It meets only `CellTracker`.
constexpr int CellEntrance = 10;
/// The small collider, on a child of a prisoner, that carries his `CellEntranceTracker`.
constexpr int CellTracker = 11;
/// The first-person hands.
constexpr int Hands = 12;
/// What is tapped on a mini-game's stage.
constexpr int Clickable = 13;
/// Meets nothing and is never aimed at: a box that only marks out an area.
constexpr int Marker = 14;

constexpr LayerMask Aimable = LayerMask::Of({Interactable, Item});
constexpr LayerMask IgnoredByAim = ~LayerMask::Of({Default, Door, Interactable, Item});
/// For `NavBakeSettings::layers`.
constexpr LayerMask Baked = LayerMask::Of({Default, Blocker, Interactable});

/// Sets the physics layer matrix, once for each engine or scene.
void SetUpMatrix();

} // namespace GameLayers
