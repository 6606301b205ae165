/// Keeps the prison-targets popover current as the level rises and prisoners are released.
#pragma once

#include "world/population/PrisonersGenerator.h"

class GUIController;

class TargetsController final : public Component, public IPrisonersGeneratorObserver {
public:
    void Init(DataProvider& dataProvider, GUIController& guiController, PrisonersGenerator& prisonersGenerator);

    void OnPrisonLevelUpdated();
    void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;

private:
    GUIController* _guiController = nullptr;
};
