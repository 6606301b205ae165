/// Makes the bench's widgets: units, task rows, and the list of each room's objects.
#pragma once

#include <map>

#include "devtools/bench/BenchTask.h"
#include "devtools/bench/BenchUnit.h"
#include "needs/rehabilitation/IRehabilitationUnitProvider.h"
#include "platform/scene/Template.h"

namespace Prototypes::Needs::Scripts {

using Units = std::vector<Unit*>;

// Makes and looks up the bench's units, and converts between lists of units and the interfaces
// that the flows work with. `FacesOf` wraps each unit as a given interface and `UnitsAmong` goes
// the other way. `ObjectsSpawner` serves as the task factory and as the source of rehabilitation
// units, and tells of units' coming and going by its events.
template <class Face>
std::vector<Ref<Face>> FacesOf(const Units& units) {
    return {units.begin(), units.end()};
}

// Keeps the order. A face that is not backed by a `Unit` fails the cast and is left out, so the
// result may be shorter than `faces`.
template <class Face>
Units UnitsAmong(const std::vector<Ref<Face>>& faces) {
    Units units;
    for (Face* face : faces) {
        if (auto* unit = dynamic_cast<Unit*>(face)) units.push_back(unit);
    }
    return units;
}

class RoomObject final : public Component {
public:
    Required<Label> label{"label"};
};

class RoomObjectsPanel final : public Component {
public:
    Required<Label> label{"label"};
    Required<SceneObject> container{"container"};
    Template objectPrefab;

    /// A name is listed once.
    void AddObject(const std::string& objectName);

private:
    std::map<std::string, RoomObject*> _objects;
};

class ObjectsSpawner final : public Component, public ITaskFactory, public IRehabilitationUnitProvider {
public:
    Template taskPrefab;
    Template unitPrefab;
    Template roomObjectsPanelPrefab;
    Required<SceneObject> needsContainer{"needsContainer"};
    Required<SceneObject> roomObjectsContainer{"roomObjectsContainer"};

    Event<Unit&> OnUnitCreated;
    Event<Unit&> OnUnitReleaseStarted;
    // Carries no unit, since the unit's node has been destroyed by then.
    Event<> OnUnitReleased;

    // Call it before the first unit is made: units are handed a copy at creation, so a later call
    // does not reach those that exist already.
    void Init(UnitSurroundings surroundings) { _surroundings = surroundings; }

    Units CreateUnits(int count, Room& room, bool addRandomRehabPoints);
    Unit& CreateUnit(Room& room, bool addRandomRehabPoints);
    void RemoveUnit(Unit& unit);
    /// In creation order.
    const Units& AllUnits() const { return _units; }
    std::vector<int> GetUnitsId() const;
    Unit* GetUnit(int id) const;
    RehabilitationUnits GetUnits(const std::vector<int>& ids) const override;

    std::shared_ptr<ITask> CreateTask(const NeedSources& units, NeedsTypes needType) override;
    Task& CreateAdditionalTask(const Units& units, TaskCategory category, const std::string& label);
    void AddRoomObject(const std::string& roomName, const std::string& objectName);

private:
    UnitSurroundings _surroundings;
    Units _units;
    std::map<std::string, RoomObjectsPanel*> _panels;
    // Only counts up, so an id is not given out again after its unit is removed.
    int _nextUnitId = 0;
};

} // namespace Prototypes::Needs::Scripts
