/*
 * Shows whose order is being filled and how much of each food is still missing. SetTaskData resets
 * the whole panel for one prisoner, while UpdateFoodCount touches the view of a single food. Init
 * has to come first, as it stores the provider of the portrait.
 */
#include "ui/hud/GUIFoodPanel.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/records/GameData.h"
#include "platform/canvas/Label.h"
#include "ui/hud/GUIPrisonerView.h"
#include "ui/portraits/PrisonerSpriteProvider.h"

void GUIFoodView::SetCount(int currentCount, int totalCount) {
    const bool isDone = currentCount == totalCount;
    // At 1 of 3 the label reads 2; at 3 of 3 the mark replaces it.
    countLabel->SetNumber(totalCount - currentCount);
    countLabel->Node().SetActive(!isDone);
    doneMark->SetActive(isDone);
}

void GUIFoodPanel::Init(PrisonerSpriteProvider& spriteProvider) {
    _spriteProvider = spriteProvider;
}

void GUIFoodPanel::SetTaskData(const std::vector<std::shared_ptr<FoodData>>& data, const Prisoner& prisoner) {
    prisonerView->SetData(_spriteProvider->GetPrisonerIcon(prisoner), prisoner.Data().name);
    // A food absent from the data gets no update below, so its view must already be off.
    for (GUIFoodView* view : foodViews) view->Node().SetActive(false);
    for (const auto& entry : data) UpdateFoodCount(*entry);
}

void GUIFoodPanel::UpdateFoodCount(const FoodData& data) {
    for (GUIFoodView* view : foodViews) {
        if (view->foodType != data.foodType) continue;
        view->SetCount(data.currentCount, data.totalCount);
        view->Node().SetActive(data.totalCount > 0);
        return;
    }
}
