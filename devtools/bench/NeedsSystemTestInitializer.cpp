/*
 * Brings the bench up in `WhenStarted` and keeps its capacity line current. The capacity and the
 * spawner are made ready before the start units, the units come before the four flows, and need
 * generation begins last. From then on events of the spawner and the capacity lead to
 * `RefreshCapacity`, which shows the number of units against the places for them.
 */
#include "devtools/bench/NeedsSystemTestInitializer.h"

#include "needs/fights/FightUnitHandler.h"
#include "needs/generation/NeedsSystem.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/core/Log.h"
#include "platform/core/Make.h"
#include "platform/scene/Scene.h"

namespace Prototypes::Needs::Scripts {

void CapacityView::Init(PrisonCapacity& capacity) {
    addButton->OnClick += {&capacity, &PrisonCapacity::AddCell};
}

void CapacityView::Refresh(int unitsCount, const PrisonCapacity& capacity) {
    label->SetText(fmt::format("{0} / {1}", unitsCount, capacity.Capacity()));
    addButton->Node().SetActive(capacity.CanAddCell());
}

void NeedsSystemTestInitializer::Restart() {
    Scene::Load(Scene::Name());
}

void NeedsSystemTestInitializer::WhenStarted() {
    provider->Init(*spawner);
    const auto fightUnits = Make<FightUnitHandler>(FightUnitHandler::Pair);
    // Units get these pointers when they are created, so this has to come before `CreateUnits`.
    // The handler goes in as a raw pointer; the shared one is passed to the fight flow below.
    spawner->Init({fightUnits.get(), provider->yardRoom, provider->registryRoom});
    // Creates `_capacity`, which `StartUnitsCount` reads in the next statement, and subscribes to
    // the spawner, so that each start unit already refreshes the count.
    SetUpCapacity();

    const Units startUnits = spawner->CreateUnits(StartUnitsCount(), *provider->cellsRoom, true);
    // The copy is thinned out and `startUnits` stays whole: units that came up with full points
    // are kept from the need system but must still be activated below with the rest.
    Units withNeeds = startUnits;
    std::erase_if(withNeeds, [](const Unit* unit) { return unit->IsRehabilitated(); });

    _tasks.Init(*needsSystem, *spawner);
    namespace Flows = TasksControllers;
    _fights = Flows::Fight::FightControllerFactory{_tasks, *spawner, *fightConfig, fightUnits}.Create();
    _rehabilitation = Flows::Rehabilitation::RehabilitationControllerFactory{_tasks, *spawner, rehabilitationObjects,
                                                                             config->tasksToGenerateRehabilitation}
                          .Create();
    _admission = Flows::Accept::AcceptControllerFactory{_tasks,
                                                        *spawner,
                                                        *needsSystem,
                                                        *_capacity,
                                                        *provider->registryRoom,
                                                        *provider->yardRoom,
                                                        config->maxUnitsPerAccept}
                     .Create();
    // Takes the rehabilitation flow by reference, so that one has to exist first.
    _release = Flows::Release::ReleaseControllerFactory{_tasks, *spawner}.Create(*_rehabilitation);

    needsSystem->Init(FacesOf<INeedSource>(withNeeds), *provider, *spawner);
    for (Unit* unit : startUnits) unit->Activate();
    _rehabilitation->Init();
    needsSystem->StartGeneration();
}

int NeedsSystemTestInitializer::StartUnitsCount() const {
    if (config->startUnitsCount <= _capacity->Capacity()) return config->startUnitsCount;
    // With 10 start units asked for and room for 8, the bench logs this and starts with 8; exactly
    // 8 passes without a message.
    Log::Error("Start units count exceeds available cells capacity. Adjusting to fit.");
    return _capacity->Capacity();
}

void NeedsSystemTestInitializer::SetUpCapacity() {
    _capacity = Make<PrisonCapacity>(config->availableOnStartCells, config->maxCellsCount, config->unitsPerCell);
    capacityView->Init(*_capacity);
    _capacity->OnChanged += {this, &NeedsSystemTestInitializer::RefreshCapacity};
    spawner->OnUnitCreated += {this, &NeedsSystemTestInitializer::RefreshCapacity};
    spawner->OnUnitReleased += {this, &NeedsSystemTestInitializer::RefreshCapacity};
}

void NeedsSystemTestInitializer::RefreshCapacity() {
    capacityView->Refresh(Count(spawner->AllUnits()), *_capacity);
}

} // namespace Prototypes::Needs::Scripts
