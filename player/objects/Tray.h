/// A canteen tray, which counts the food of one order as it is filled.
#pragma once

#include "foundation/data/records/FoodData.h"
#include "player/objects/ContainerObject.h"
#include "tasks/kitchen/FoodTaskData.h"

class Table;
class Tray;

class ITrayObserver {
public:
    virtual ~ITrayObserver() = default;

    virtual void TrayOnDataChanged(Tray&, const FoodData&) {}
};

class Tray final : public ContainerObject, public Observable<ITrayObserver> {
public:
    /// The tray's own counters.
    const FoodDataList& CurrentFoodsData() const { return _currentFoodsData; }
    /// Makes new counters for the order, with nothing taken.
    void SetCurrentFoodsData(const FoodDataList& order);
    bool CanPutObjectByType(FoodType type) const;
    /// Counts a food; `PutObject` seats it.
    void AddObject(PickableObject& object);

    bool IsFoodCollected() const { return _isFoodCollected; }
    void SetFoodCollected(bool isCollected) { _isFoodCollected = isCollected; }

    void SetSeat(Table& table, SceneObject& seat);
    void SetupOnTable();

    /// Throws the food that way, or down for no direction.
    void Clear(Vec3 direction);
    /// Returns the food to its pool.
    void ClearInstantly();

    void Init() override;
    void OnPicked() override;
    void Throw(Vec3 direction) override;
    void FallDown() override;
    using PickableObject::OnDropped;
    void OnDropped(Vec3 direction) { Clear(direction); }

private:
    Ref<Table> _table;
    Ref<SceneObject> _seat;
    FoodDataList _currentFoodsData;
    bool _isFoodCollected = false;
};
