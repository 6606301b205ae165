/// The player picks a given number of objects among those shown.
#pragma once

#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"

class Label;
struct MiniGameConfig;

class SelectMiniGame final : public RehabilitationMiniGame {
public:
    const MiniGameConfig* config = nullptr;
    std::vector<SceneObject*> objectsContainers;
    /// How many are still to be chosen.
    Required<Label> label{"label"};

    void CompleteGame() override;
    int GetMaxStarsCount() const override;

private:
    void SpawnObjects() override;
    void OnObjectClicked(MiniGameObject& object) override;
    MiniGameObjects SelectedObjects() const override { return _selectedObjects; }
    int LeftToChoose() const { return GetMaxStarsCount() - Count(_selectedObjects); }

    MiniGameObjects _selectedObjects;
};
