/// Sliding doors with their frames and lock panels, and the walls of bars that some of them stand in.
#pragma once

#include "content/kit/Paints.h"
#include "content/kit/Placing.h"

class Door;
class DoorAutoOpen;
class DoorAutoclose;

namespace Content {

enum class DoorKind {
    /// Two solid leaves that slide into the wall.
    Panels,
    /// One barred leaf that slides towards the door's own +x, along a wall of bars.
    Bars,
};

enum class DoorLock {
    Unlocked,
    /// Chained until it is bought.
    Locked,
    /// Unlocked, but only the game opens it.
    NotForPlayer,
};

struct DoorOptions {
    /// Also its analytics id.
    std::string name;
    DoorKind kind = DoorKind::Panels;
    DoorLock lock = DoorLock::Unlocked;
    Color color = Paints::Teal;
    /// Its lock's title among the prison's texts; by default that of a door or, for bars, of a cell.
    std::string lockTitle;
};

/// Fills an opening 1.6 m wide and 2.4 m high. The lock panel is on its -x side, and can be worked from both faces.
Door& AddDoor(SceneObject& parent, Vec3 position, float yaw, const DoorOptions& options);
DoorAutoOpen& AddAutoOpen(Door& door);
DoorAutoclose& AddAutoclose(Door& door);

/// Bars between two points on the floor. They stop people, but not the aim.
void AddBars(SceneObject& parent, Vec3 from, Vec3 to, float height = 3.6f, float bottom = 0);

} // namespace Content
