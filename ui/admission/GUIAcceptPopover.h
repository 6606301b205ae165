/// The screen on which the player picks the prisoners to admit from a row of candidates.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class GUIHUDView;
class Image;
class Label;
struct AcceptingPrisonerData;

using AcceptingPrisoners = std::vector<std::shared_ptr<AcceptingPrisonerData>>;

/// A candidate's card, or a slot for one.
class GUIAcceptPrisonerView final : public Component {
public:
    Required<SceneObject> emptyDataObject{"emptyDataObject"};
    Required<SceneObject> contentObject{"contentObject"};
    Required<Label> nameLabel{"nameLabel"};
    Required<Image> iconImage{"iconImage"};
    Required<Button> selectButton{"selectButton"};

    Event<std::shared_ptr<AcceptingPrisonerData>, GUIAcceptPrisonerView&> OnSelectButtonClicked;

    void Init();
    bool HaveData() const { return _data != nullptr; }
    const std::shared_ptr<AcceptingPrisonerData>& Data() const { return _data; }
    void SetData(std::shared_ptr<AcceptingPrisonerData> data);
    void OnSelect();

private:
    std::shared_ptr<AcceptingPrisonerData> _data;
};

/// It has no animation, and is no `UI::GUIPopover`.
class GUIAcceptPopover final : public Component {
public:
    /// As many as an admission can offer, and as it can take.
    std::vector<GUIAcceptPrisonerView*> unselectedViews;
    std::vector<GUIAcceptPrisonerView*> selectedViews;
    Required<Button> acceptButton{"acceptButton"};

    /// In the order of the slots.
    Event<const AcceptingPrisoners&> OnPrisonersSelected;
    Event<bool> ChangedShownState;

    void Init(GUIHUDView& hud);
    void SetData(const AcceptingPrisoners& data, int targetPrisonersCount);
    void SetActive(bool active);
    void ClearData();

private:
    void OnViewSelected(std::shared_ptr<AcceptingPrisonerData> candidate, GUIAcceptPrisonerView& view);
    void OnDoneClicked();
    void UpdateAcceptButton();
    AcceptingPrisoners Selected() const;

    GUIHUDView* _hud = nullptr;
    /// In the order of their views.
    AcceptingPrisoners _candidates;
    int _targetCount = 0;
};
