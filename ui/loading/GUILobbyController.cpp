/*
 * Fills the lobby with the current prison's name and targets, and loads the game scene on play.
 */
#include "ui/loading/GUILobbyController.h"

#include "foundation/data/DataProvider.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/scene/Scene.h"

void GUILobbyController::UpdateData() {
    UpdateForPrison(dataProvider->CurrentPrisonData());
}

void GUILobbyController::UpdateForPrison(const PrisonData& data) {
    const auto show = [](SceneObject& container, Label& value, int reached, int target) {
        value.SetText(fmt::format("{0} / {1}", reached, target));
        container.SetActive(true);
    };
    prisonNameText->SetText(data.prisonName);
    // Both start hidden, so that on a refill a prison without one of the targets doesn't keep the
    // previous prison's text.
    prisonLevelTargetContainer->SetActive(false);
    releasedPrisonersTargetContainer->SetActive(false);
    for (const PrisonTargetData& target : data.prisonTargetDatas) {
        if (target.type == TargetType::ReleasedPrisoners) {
            show(*releasedPrisonersTargetContainer, *releasedPrisonersTargetValue, 0, target.value);
        } else if (target.type == TargetType::AllPrisonLevels) {
            // Levels count from 1 and the target lies one past the list: four entries read "1 /
            // 5".
            show(*prisonLevelTargetContainer, *prisonLevelTargetValue, 1, Count(data.levelDatas) + 1);
        }
    }
}

void GUILobbyController::OnPlay() {
    Scene::Load("Scenes/Game Scene");
}
