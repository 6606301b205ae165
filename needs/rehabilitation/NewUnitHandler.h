/// Keeps the saved rehabilitation queue to the prisoners who are accepted, present and below the maximum score.
#pragma once

#include "world/population/PrisonersGenerator.h"

class IAcceptable;

class NewUnitHandler final : public Object, public IPrisonersGeneratorObserver {
public:
    NewUnitHandler(PrisonersGenerator& prisonersGenerator, DataProvider& dataProvider);

    void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator&, Prisoner& prisoner) override;
    void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner& prisoner) override;

private:
    void OnAccepted(IAcceptable& unit);

    DataProvider& _dataProvider;
};
