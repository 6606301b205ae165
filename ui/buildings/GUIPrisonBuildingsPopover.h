/// Lists the buildings of the current prison level. Choosing one puts the marker on its site.
#pragma once

#include <vector>

#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "ui/GUIPopover.h"

class BuildingsController;
class Button;
class DataProvider;
class GUIPrisonBuildingsPopover;
class GUISegmentedProgressView;
class Image;
class Label;
struct BuildingConfig;

// One row of the list. Its setters store their flags and then redraw the whole row through
// UpdateView, so they can be called in whatever order suits the caller.
class GUIPrisonBuildingView final : public Component {
public:
    Required<Image> backgroundImage{"backgroundImage"};
    Sprite selectedBackgroundSprite, canBuildBackgroundSprite, cantBuildBackgroundSprite, builtBackgroundSprite;
    Required<Label> nameLocalizeStringEvent{"nameLocalizeStringEvent"};
    Required<SceneObject> moneyPanel{"moneyPanel"};
    Required<Label> priceText{"priceText"};
    Required<SceneObject> builtPanel{"builtPanel"};
    Required<Image> buildingImage{"buildingImage"};
    Required<Button> viewButton{"viewButton"};
    /// Says that the way to this one's site is shown.
    Required<SceneObject> selectedMark{"selectedMark"};

    void SetPopover(GUIPrisonBuildingsPopover& popover);
    // Needs SetBuildingConfig first, as the pointer is followed unchecked. The method has the same
    // name as the struct, which is why the type is written with a leading :: in this class.
    const ::BuildingConfig& BuildingConfig() const { return *_buildingConfig; }
    void SetBuildingConfig(const ::BuildingConfig& config);
    void SetIsSelected(bool isSelected);
    void SetIsBuilt(bool isBuilt);
    void SetIsReadyToBuild(bool isReadyToBuild, bool canBuild);
    // Follows _popover unchecked. SetPopover stores that pointer before it subscribes to the
    // button, so no click can arrive ahead of it.
    void OnSelected();

private:
    void UpdateView();

    GUIPrisonBuildingsPopover* _popover = nullptr;
    const ::BuildingConfig* _buildingConfig = nullptr;
    bool _isSelected = false;
    bool _isBuilt = false;
    // Decides, together with _isBuilt, whether the row can be clicked; _canBuild only picks the
    // background.
    bool _isReadyToBuild = false;
    bool _canBuild = false;
};

class GUIPrisonBuildingsPopover final : public UI::GUIPopover {
public:
    Required<SceneObject> buildingsContainer{"buildingsContainer"};
    Required<GUISegmentedProgressView> progressView{"progressView"};
    // Its instances must carry a GUIPrisonBuildingView, which Rebuild asks for by type.
    Template buildingViewPrefab;
    /// Under the list: `hint` until a building is chosen, then `chosenHint` with its name.
    Required<Label> hintLabel{"hintLabel"};
    LocalizedString hint, chosenHint;

    using GUIPopover::Init;
    void Init(DataProvider& dataProvider, BuildingsController& buildingsController);
    // The view has to be a row of this popover, because its place in the list becomes the selected
    // index.
    void ViewSelected(GUIPrisonBuildingView& view);

private:
    // Also called by Rebuild, so it must not rely on the popover being about to appear.
    void WillShow() override;
    void Rebuild();
    void UpdateCurrentLevel();
    void UpdateReadyToBuild();
    void UpdateSelection();

    // Neither pointer is owned. Both are set by Init and must stay valid as long as the popover is
    // in use.
    DataProvider* _dataProvider = nullptr;
    BuildingsController* _buildingsController = nullptr;
    /// In the order of the level's buildings.
    std::vector<GUIPrisonBuildingView*> _views;
};
