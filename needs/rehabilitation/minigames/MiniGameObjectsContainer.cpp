/*
 * Keeps each slot either in `_availablePoints` or, paired with its object, in `_mappedPoints`.
 * `Init` frees all the slots, and `Deinit` must run before the next `Init` to forget the old
 * pairs.
 */
#include "needs/rehabilitation/minigames/MiniGameObjectsContainer.h"

#include "foundation/extensions/TransformExtensions.h"

void MiniGameObjectsContainer::Init() {
    _availablePoints.assign(points.begin(), points.end());
    Node().SetActive(true);
}

void MiniGameObjectsContainer::Deinit() {
    _availablePoints.clear();
    _mappedPoints.clear();
    Node().SetActive(false);
}

bool MiniGameObjectsContainer::TryAddObject(MiniGameObject& object) {
    if (_availablePoints.empty()) return false;
    CollectMiniGameObjectContainer* slot = _availablePoints.front();
    _availablePoints.pop_front();
    TransformExtensions::Attach(object.Node(), slot->Container());
    _mappedPoints.emplace_back(&object, slot);
    object.SetStatus(MiniGameObjectStatus::Selected);
    // Raised before returning, with the last object already stored and selected.
    if (_availablePoints.empty()) OnCompleted();
    return true;
}

void MiniGameObjectsContainer::RemoveObject(MiniGameObject& object) {
    // The collected list has the order of `_mappedPoints`, so the index fits both.
    const int index = IndexOf(GetCollectedObjects(), &object);
    if (index < 0) return;
    // A freed slot queues last: with C still free, releasing A means C is filled next.
    _availablePoints.push_back(_mappedPoints[index].second);
    _mappedPoints.erase(_mappedPoints.begin() + index);
    object.SetStatus(MiniGameObjectStatus::None);
}

std::vector<MiniGameObject*> MiniGameObjectsContainer::GetCollectedObjects() const {
    std::vector<MiniGameObject*> objects;
    for (const auto& [object, slot] : _mappedPoints) objects.push_back(object);
    return objects;
}
