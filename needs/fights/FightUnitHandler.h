/// Keeps the units that are ready to fight, by the place where they idle.
#pragma once

#include <vector>

#include "needs/contracts/ICombatUnit.h"
#include "platform/core/Event.h"

using CombatUnits = std::vector<Ref<ICombatUnit>>;

class IFightUnitHandler {
public:
    Event<> OnFightUnitAdded;
    Event<ICombatUnit&> OnFightUnitRemoved;

    virtual ~IFightUnitHandler() = default;

    virtual void AddCombatUnit(ICombatUnit* unit) = 0;
    virtual void RemoveCombatUnit(ICombatUnit* unit) = 0;
    virtual bool HaveUnitsReadyForFight() const = 0;
    /// All the units of one place, drawn among the places that have enough.
    virtual CombatUnits GetReadyForFightUnits() const = 0;
};

class FightUnitHandler final : public Object, public IFightUnitHandler {
public:
    /// The fewest that can fight.
    static constexpr int Pair = 2;

    explicit FightUnitHandler(int minUnitsForFight) : _minUnitsForFight(minUnitsForFight) {}

    void AddCombatUnit(ICombatUnit* unit) override;
    void RemoveCombatUnit(ICombatUnit* unit) override;
    bool HaveUnitsReadyForFight() const override;
    CombatUnits GetReadyForFightUnits() const override;

private:
    struct Place {
        IFightLocation* location;
        CombatUnits units;
    };

    std::vector<CombatUnits> ValidGroups() const;

    int _minUnitsForFight;
    std::vector<Place> _readyForFightUnits;
};
