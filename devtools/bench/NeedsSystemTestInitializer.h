/// Starts the bench: the game's need generation and flows, run on widgets instead of a prison.
#pragma once

#include "devtools/bench/BenchFlows.h"
#include "devtools/bench/BenchRoomObjectProvider.h"

namespace Prototypes::Needs::Scripts {

// Declares the bench's starter and the small view of its capacity, a label with a button for
// adding cells. The starter holds the scene's widgets, the settings and the flows. The view keeps
// no numbers of its own and is given the unit count and the capacity at each refresh.
class CapacityView final : public Component {
public:
    Required<Label> label{"label"};
    Required<Button> addButton{"addButton"};

    void Init(PrisonCapacity& capacity);
    void Refresh(int unitsCount, const PrisonCapacity& capacity);
};

class NeedsSystemTestInitializer final : public Component {
public:
    Required<NeedsSystem> needsSystem{"needsSystem"};
    Required<ObjectsSpawner> spawner{"spawner"};
    Required<RoomObjectProvider> provider{"provider"};
    Required<CapacityView> capacityView{"capacityView"};
    std::vector<IRehabilitationObject*> rehabilitationObjects;
    const FightTaskGenerationConfig* fightConfig = nullptr;
    const PrisonConfig* config = nullptr;

    void Restart();

private:
    void WhenStarted() override;
    int StartUnitsCount() const;
    void SetUpCapacity();
    void RefreshCapacity();

    TasksController _tasks;
    std::shared_ptr<PrisonCapacity> _capacity;
    // The flows are held here so that they outlive `WhenStarted`, which builds them.
    std::shared_ptr<FightController> _fights;
    std::shared_ptr<RehabilitationController> _rehabilitation;
    std::shared_ptr<AcceptController> _admission;
    std::shared_ptr<ReleaseController> _release;
};

} // namespace Prototypes::Needs::Scripts
