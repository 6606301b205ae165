/*
 * Fills random places with right and wrong objects and keeps the list of those the player has
 * picked. A click puts an object into that list or takes it out. The label follows with the number
 * of picks left.
 */
#include "needs/rehabilitation/minigames/SelectMiniGame.h"

#include "foundation/config/minigames/MiniGameConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/canvas/Label.h"

void SelectMiniGame::CompleteGame() {
    for (MiniGameObject* object : SpawnedObjects()) _pool->Pool(object->Node());
    _selectedObjects.clear();
    // Comes last, because the base clears the list that the loop above walks.
    RehabilitationMiniGame::CompleteGame();
}

int SelectMiniGame::GetMaxStarsCount() const {
    return config->correctObjectsCount;
}

void SelectMiniGame::SpawnObjects() {
    using namespace EnumerableExtensions;
    std::vector<SceneObject*> places = RandomUniqueObjects(objectsContainers, config->maxItemsCount);
    const auto spawn = [&](const std::vector<Template>& prefabs, int count, bool isCorrect) {
        for (const Template& prefab : RandomUniqueObjects(prefabs, count))
            AddToGame(SpawnObject(prefab, *RemoveRandomObject(places)), isCorrect);
    };
    // The right objects take their places first, and Count(places) is what they leave: with
    // maxItemsCount 6 and correctObjectsCount 2, four others are asked for.
    spawn(config->correctObjects, config->correctObjectsCount, true);
    spawn(config->otherObjects, Count(places), false);
    label->SetNumber(LeftToChoose());
}

void SelectMiniGame::OnObjectClicked(MiniGameObject& object) {
    // Read before the list changes. With 3 to choose, the third pick reports completion, a fourth
    // is ignored, and dropping one of the three reports the cancellation.
    const bool wasComplete = LeftToChoose() == 0;
    if (RemoveFirst(_selectedObjects, &object)) {
        object.SetStatus(MiniGameObjectStatus::None);
        if (wasComplete) NotifyGameCompletedCanceled();
    } else if (!wasComplete) {
        _selectedObjects.push_back(&object);
        object.SetStatus(MiniGameObjectStatus::Selected);
        if (LeftToChoose() == 0) NotifyGameCompleted();
    }
    label->SetNumber(LeftToChoose());
}
