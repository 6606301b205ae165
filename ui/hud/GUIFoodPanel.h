/// The order that the tray in the player's hands is for.
#pragma once

#include <vector>

#include "foundation/data/records/FoodData.h"
#include "platform/scene/Component.h"

class GUIPrisonerView;
class Label;
class Prisoner;
class PrisonerSpriteProvider;

class GUIFoodView final : public Component {
public:
    Required<Label> countLabel{"countLabel"};
    Required<SceneObject> doneMark{"doneMark"};
    FoodType foodType = FoodType::Bakes;

    /// Shows how many are missing, or the done mark.
    void SetCount(int currentCount, int totalCount);
};

class GUIFoodPanel final : public Component {
public:
    std::vector<GUIFoodView*> foodViews;
    Required<GUIPrisonerView> prisonerView{"prisonerView"};

    void Init(PrisonerSpriteProvider& spriteProvider);

    void SetTaskData(const std::vector<std::shared_ptr<FoodData>>& data, const Prisoner& prisoner);
    void UpdateFoodCount(const FoodData& data);

private:
    Ref<PrisonerSpriteProvider> _spriteProvider;
};
