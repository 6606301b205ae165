/*
 * Turns the prison's list of targets into two lines of progress, one for released prisoners and
 * one for prison levels. The figures are read when UpdateData runs and are not followed
 * afterwards.
 */
#include "ui/buildings/GUIPrisonTargetsPopover.h"

#include <fmt/format.h>

#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/DataProvider.h"
#include "platform/canvas/Label.h"
#include "ui/hud/GUIHUDView.h"

void GUIPrisonTargetsPopover::Init(GUIHUDView& hud, DataProvider& dataProvider) {
    GUIPopover::Init(hud);
    _dataProvider = &dataProvider;
    UpdateData();
}

void GUIPrisonTargetsPopover::UpdateData() {
    // Both lines are hidden first, so a kind of target that is not in the list stays hidden. Two
    // targets of one kind share a line, and the later one wins.
    prisonLevelTargetContainer->SetActive(false);
    releasedPrisonersTargetContainer->SetActive(false);
    for (const PrisonTargetData& target : _dataProvider->prisonData->prisonTargetDatas) {
        if (target.type == TargetType::ReleasedPrisoners) {
            releasedPrisonersTargetValue->SetText(
                fmt::format("{0} / {1}", _dataProvider->GetPrisonersReleased(), target.value));
            releasedPrisonersTargetContainer->SetActive(true);
        } else if (target.type == TargetType::AllPrisonLevels) {
            // Both sides are raised by one: level 2 with a levels number of 5 reads "3 /6".
            prisonLevelTargetValue->SetText(fmt::format("{0} /{1}", _dataProvider->GetPrisonLevel() + 1,
                                                        _dataProvider->GetPrisonLevelsNumber() + 1));
            prisonLevelTargetContainer->SetActive(true);
        }
    }
}
