/*
 * Keeps one row per building of the current prison level and fills the rows from two sources:
 * DataProvider tells what is built or ready, and BuildingsController holds the selected index. A
 * click travels from the row to ViewSelected, which stores the index there and then redraws the
 * selection from it. A change in what is ready refreshes the rows in place, while a change of
 * level rebuilds the list. Init has to come before the other methods of the popover, since they
 * use both pointers unchecked.
 */
#include "ui/buildings/GUIPrisonBuildingsPopover.h"

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/DataProvider.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "ui/progress/GUIPrisonLevelViews.h"
#include "ui/progress/GUISegmentedProgressView.h"
#include "world/construction/BuildingsController.h"

void GUIPrisonBuildingView::SetPopover(GUIPrisonBuildingsPopover& popover) {
    _popover = &popover;
    viewButton->OnClick += {this, &GUIPrisonBuildingView::OnSelected};
}

void GUIPrisonBuildingView::SetBuildingConfig(const ::BuildingConfig& config) {
    // Kept by address, so the config must outlive the row. The address also serves as identity
    // when UpdateReadyToBuild looks it up in the ready list.
    _buildingConfig = &config;
    nameLocalizeStringEvent->SetText(config.localizedName);
    buildingImage->SetSprite(config.icon);
    priceText->SetNumber(config.price);
}

void GUIPrisonBuildingView::SetIsSelected(bool isSelected) {
    _isSelected = isSelected;
    UpdateView();
}

void GUIPrisonBuildingView::SetIsBuilt(bool isBuilt) {
    _isBuilt = isBuilt;
    UpdateView();
}

void GUIPrisonBuildingView::SetIsReadyToBuild(bool isReadyToBuild, bool canBuild) {
    _isReadyToBuild = isReadyToBuild;
    _canBuild = canBuild;
    UpdateView();
}

void GUIPrisonBuildingView::OnSelected() {
    _popover->ViewSelected(*this);
}

void GUIPrisonBuildingView::UpdateView() {
    moneyPanel->SetActive(!_isBuilt);
    builtPanel->SetActive(_isBuilt);
    selectedMark->SetActive(_isSelected && !_isBuilt);
    // The order of the tests matters: selected beats built, and built beats _canBuild. A row that
    // is both selected and built gets the selected background, yet no selectedMark.
    backgroundImage->SetSprite(_isSelected ? selectedBackgroundSprite
                               : _isBuilt  ? builtBackgroundSprite
                               : _canBuild ? canBuildBackgroundSprite
                                           : cantBuildBackgroundSprite);
    // _canBuild plays no part here: a building that is ready but can't be built yet may still be
    // chosen, on the cantBuild background.
    viewButton->SetInteractable(_isReadyToBuild && !_isBuilt);
}

void GUIPrisonBuildingsPopover::Init(DataProvider& dataProvider, BuildingsController& buildingsController) {
    _dataProvider = &dataProvider;
    _buildingsController = &buildingsController;
    dataProvider.OnCurrentReadyToBuildUpdated += {this, &GUIPrisonBuildingsPopover::UpdateReadyToBuild};
    dataProvider.OnPrisonLevelUpdated += {this, &GUIPrisonBuildingsPopover::Rebuild};
    Rebuild();
}

void GUIPrisonBuildingsPopover::ViewSelected(GUIPrisonBuildingView& view) {
    // The index is the row's position in _views. It is stored in the controller alone, and
    // UpdateSelection reads it back from there.
    _buildingsController->SetCurrentSelectedIndex(IndexOf(_views, &view));
    UpdateSelection();
}

void GUIPrisonBuildingsPopover::WillShow() {
    UpdateReadyToBuild();
    UpdateSelection();
    UpdateCurrentLevel();
}

void GUIPrisonBuildingsPopover::Rebuild() {
    TransformExtensions::DestroyAllChilds(*buildingsContainer);
    // The container's children are the rows that _views points to, so the pointers have to go
    // together with them.
    _views.clear();
    for (const BuildingConfig* config : _dataProvider->GetCurrentPrisonLevelData().buildings) {
        auto& view = buildingViewPrefab.Instantiate<GUIPrisonBuildingView>(buildingsContainer);
        view.SetBuildingConfig(*config);
        view.SetPopover(*this);
        _views.push_back(&view);
    }
    progressView->SetNumberOfSegments(_dataProvider->GetPrisonLevelsNumber());
    for (int i = 0; i < Count(progressView->PointViews()); ++i) {
        // Points are counted from 0 and levels shown from 1, so point 0 gets the number 1. A point
        // without a GUIPrisonLevelPointView is passed over.
        if (auto* point = progressView->GetPointAtIndex<GUIPrisonLevelPointView>(i)) point->SetLevelNumber(i + 1);
    }
    // New rows start with their flags false, so the states, the selection and the progress are
    // filled in at once instead of at the next showing.
    WillShow();
}

void GUIPrisonBuildingsPopover::UpdateCurrentLevel() {
    const auto built = static_cast<float>(_dataProvider->GetNumberOfBuiltBuildingsForCurrentLevel());
    progressView->SetCurrentSegmentIndex(_dataProvider->GetPrisonLevel(), false);
    // Three of four buildings give 0.75; whole numbers would divide to 0. The divisor is the
    // number of rows, so the list must already belong to the current level.
    progressView->SetCurrentSegmentProgress(built / static_cast<float>(_views.size()), {}, false);
}

void GUIPrisonBuildingsPopover::UpdateReadyToBuild() {
    for (GUIPrisonBuildingView* view : _views) {
        const BuildingConfig& config = view->BuildingConfig();
        view->SetIsReadyToBuild(Contains(_dataProvider->CurrentReadyToBuild(), &config),
                                _dataProvider->CanBuild(config));
        view->SetIsBuilt(_dataProvider->IsBuilt(config));
    }
}

void GUIPrisonBuildingsPopover::UpdateSelection() {
    const int selected = _buildingsController->CurrentSelectedIndex();
    for (int i = 0; i < Count(_views); ++i) _views[i]->SetIsSelected(i == selected);
    // An index outside the list, such as -1 or 4 with four rows, means that nothing is chosen. No
    // row is marked then, and _views is not indexed for the hint.
    const bool isChosen = selected >= 0 && selected < Count(_views);
    hintLabel->SetText(isChosen ? chosenHint.With(_views[selected]->BuildingConfig().localizedName) : hint);
}
