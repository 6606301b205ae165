/*
 * Creates the bench's widgets from templates and keeps the list of living units. Each unit is set
 * up, subscribed to and listed before `OnUnitCreated` goes out; when it reports itself ready for
 * removal, it is unlisted, taken out of its room and destroyed before `OnUnitReleased`. So a
 * listener that counts the units at either event finds the new number.
 */
#include "devtools/bench/ObjectsSpawner.h"

#include "platform/canvas/Label.h"

namespace Prototypes::Needs::Scripts {

void RoomObjectsPanel::AddObject(const std::string& objectName) {
    // A reference into the map: a new name makes a null slot, which the next line fills, while a
    // known name finds its widget again.
    RoomObject*& object = _objects[objectName];
    if (!object) object = &objectPrefab.Instantiate<RoomObject>(container);
    object->label->SetText(objectName);
}

Units ObjectsSpawner::CreateUnits(int count, Room& room, bool addRandomRehabPoints) {
    Units units;
    while (Count(units) < count) units.push_back(&CreateUnit(room, addRandomRehabPoints));
    return units;
}

Unit& ObjectsSpawner::CreateUnit(Room& room, bool addRandomRehabPoints) {
    Unit& unit = unitPrefab.Instantiate<Unit>(room.container);
    unit.Init(_nextUnitId++, room, _surroundings, addRandomRehabPoints);
    unit.OnReadyForRemoval += {this, &ObjectsSpawner::RemoveUnit};
    unit.OnReleaseStarted += {this, [this](Unit& leaving) { OnUnitReleaseStarted(leaving); }};
    _units.push_back(&unit);
    OnUnitCreated(unit);
    return unit;
}

void ObjectsSpawner::RemoveUnit(Unit& unit) {
    RemoveFirst(_units, &unit);
    unit.CurrentRoom().RemoveUnit(unit);
    unit.Node().Destroy();
    OnUnitReleased();
}

std::vector<int> ObjectsSpawner::GetUnitsId() const {
    std::vector<int> ids;
    for (const Unit* unit : _units) ids.push_back(unit->ID());
    return ids;
}

Unit* ObjectsSpawner::GetUnit(int id) const {
    // `GetUnitsId` walks `_units` in order, so an index in its result is also the unit's index
    // there.
    const int index = IndexOf(GetUnitsId(), id);
    return index < 0 ? nullptr : _units[index];
}

RehabilitationUnits ObjectsSpawner::GetUnits(const std::vector<int>& ids) const {
    RehabilitationUnits units;
    for (int id : ids) {
        // Unknown ids, such as those of units already removed, are skipped, so the result can be
        // shorter than `ids`.
        if (Unit* unit = GetUnit(id)) units.emplace_back(unit);
    }
    return units;
}

std::shared_ptr<ITask> ObjectsSpawner::CreateTask(const NeedSources& units, NeedsTypes needType) {
    Task& row = taskPrefab.Instantiate<Task>(needsContainer);
    row.SetData(units, needType, TaskCategory::Regular, EnumName(needType));
    return row.Handle();
}

Task& ObjectsSpawner::CreateAdditionalTask(const Units& units, TaskCategory category, const std::string& label) {
    Task& row = taskPrefab.Instantiate<Task>(needsContainer);
    row.SetData(FacesOf<INeedSource>(units), NeedsTypes::None, category, label);
    return row;
}

void ObjectsSpawner::AddRoomObject(const std::string& roomName, const std::string& objectName) {
    RoomObjectsPanel*& panel = _panels[roomName];
    if (!panel) panel = &roomObjectsPanelPrefab.Instantiate<RoomObjectsPanel>(roomObjectsContainer);
    panel->label->SetText(roomName);
    panel->AddObject(objectName);
}

} // namespace Prototypes::Needs::Scripts
