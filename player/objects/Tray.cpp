/*
 * Counts the food loaded on a tray against an order, and empties the tray by throwing the food or
 * by having it collected. CanPutObjectByType asks for both a free slot and an open counter; the
 * inherited PutObject fills the slot, and AddObject separately raises the counter and tells the
 * observers. Picking the tray up clears the counters, so the order is set after that, and SetSeat
 * has to come before SetupOnTable.
 */
#include "player/objects/Tray.h"

#include "foundation/extensions/TransformExtensions.h"
#include "player/objects/Food.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/kitchen/Table.h"

void Tray::SetCurrentFoodsData(const FoodDataList& order) {
    FoodDataList counters;
    // The tray counts on its own copies, so that loading it leaves the order's lines as they were.
    for (const auto& line : order) counters.push_back(Make<FoodData>(line->foodType, line->totalCount));
    _currentFoodsData = std::move(counters);
}

bool Tray::CanPutObjectByType(FoodType type) const {
    // A free slot is not enough: with 2 of 2 already counted, a third of that type is refused.
    return CanPutObject() && std::ranges::any_of(_currentFoodsData, [type](const auto& counter) {
               return counter->foodType == type && counter->currentCount < counter->totalCount;
           });
}

void Tray::AddObject(PickableObject& object) {
    const auto* food = dynamic_cast<Food*>(&object);
    if (!food) return;
    const auto counter = std::ranges::find(_currentFoodsData, food->foodType, &FoodData::foodType);
    if (counter == _currentFoodsData.end()) return;
    ++(*counter)->currentCount;
    _observator.Notify(&ITrayObserver::TrayOnDataChanged, *this, **counter);
}

void Tray::SetSeat(Table& table, SceneObject& seat) {
    _table = table;
    _seat = seat;
}

void Tray::SetupOnTable() {
    Node().SetParent(&_table->GetTrayContainerBySeat(_seat));
    TransformExtensions::ResetLocal(Node());
    SetPhysical(true);
}

void Tray::Clear(Vec3 direction) {
    _isFoodCollected = false;
    // This compares the squared length, so a direction shorter than 0.00001 counts as none and the
    // food goes straight down.
    if (glm::dot(direction, direction) < 1e-10f) direction = -Math::Up;
    // The list is emptied before the first throw, so whatever reacts to a throw already finds the
    // tray empty.
    for (PickableObject* object : std::exchange(_objects, {})) {
        if (object) object->Throw(direction);
    }
    _currentFoodsData.clear();
}

void Tray::ClearInstantly() {
    for (PickableObject* object : std::exchange(_objects, {})) {
        auto* collectable = object ? object->Node().Find<PoolableCollectableObject>() : nullptr;
        if (collectable) collectable->Collect();
    }
    _currentFoodsData.clear();
}

void Tray::Init() {
    // Food left from the last use is collected before the tray is shown again.
    ClearInstantly();
    PickableObject::Init();
}

void Tray::OnPicked() {
    PickableObject::OnPicked();
    _isFoodCollected = false;
    _currentFoodsData.clear();
}

void Tray::Throw(Vec3 direction) {
    PickableObject::Throw(direction);
    Clear(direction);
}

void Tray::FallDown() {
    PickableObject::FallDown();
    // Thrown down and not just dropped: it is Throw that starts a Food's countdown.
    Clear(-Math::Up);
}
