/// Lists what the prison has earned in a day, one row after another, while the total counts up.
#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/scene/Template.h"
#include "ui/GUIPopover.h"
#include "ui/daysummary/DayCompletedViews.h"

class Button;
class GameObjectPool;
class Label;
class SFXAudioSource;
struct DayCompletedAnimationConfig;

// The summary's window. It takes its data ready-made and knows nothing of where it comes from, and
// it never closes itself.
class GUIDayCompletedPopover final : public UI::GUIPopover {
public:
    /// Its text may take the day's number.
    Required<Label> dayLabel{"dayLabel"};
    Required<Button> continueButton{"continueButton"};
    Required<SFXAudioSource> audioSource{"audioSource"};
    Required<SceneObject> prisonersContainer{"prisonersContainer"};
    Required<SceneObject> builtIncomeObjectsContainer{"builtIncomeObjectsContainer"};
    Required<SceneObject> prisonersLabelContainer{"prisonersLabelContainer"};
    Required<SceneObject> builtIncomeObjectsLabelContainer{"builtIncomeObjectsLabelContainer"};
    Required<GUIDayCompletedMoneyPanel> moneyPanel{"moneyPanel"};
    // Not owned. It has to be set before SetupViews, which reads the delays from it unchecked.
    const DayCompletedAnimationConfig* animationConfig = nullptr;
    Template prisonerViewPrefab;
    Template incomeObjectViewPrefab;
    // Applied to the prisoners' rows only; income tiles keep a scale of 1.
    Vec3 prisonerCellScale{1.65f};

    // Raised on the press of the continue button. The listener is expected to hide the popover and
    // to call Clear afterwards.
    Event<> OnContinue;

    using GUIPopover::Init;
    void Init(GameObjectPool& pool);

    /// The total so far.
    int Reward() const { return _reward; }
    GUIDayCompletedMoneyPanel& MoneyPanel() const { return *moneyPanel; }

    // Comes before SetupViews for each summary; otherwise the new rewards would be added to the
    // previous total.
    void Activate(int dayNumber, Callback<> onShown);
    // Returns at once, while the rows follow over time. Empty lists still take the two column
    // delays before onComplete runs.
    void SetupViews(const std::vector<PrisonerInfo>& prisonersInfo,
                    const std::vector<IncomeObjectInfo>& builtIncomeObjectsInfo,
                    const std::vector<IncomeObjectInfo>& notBuiltIncomeObjectsInfo, Callback<> onComplete);
    void SetContinueActive(bool isActive);
    void Continue();
    void Clear();

private:
    void AddPrisoner(const PrisonerInfo& info);
    void AddIncomeObject(const IncomeObjectInfo& info);
    SceneObject& AddView(const Template& prefab, SceneObject& container, Vec3 scale, int reward);

    // Set by Init and not owned. Adding a view, or clearing a list that has views, needs it.
    GameObjectPool* _pool = nullptr;
    // The views now borrowed from the pool. AddView enters each one here, and a view left out
    // would never be returned by Clear.
    std::vector<SceneObject*> _views;
    int _reward = 0;
};
