/// A prisoner's marker: the mark of his request, or his health while he fights.
#pragma once

#include "foundation/interaction/PrisonerInteractionData.h"
#include "ui/markers/OffScreenTarget.h"

class GUIPrisonerOnScreenIndicatorView;

class PrisonerOffScreenTarget final : public OffScreenTarget {
public:
    PrisonerOffScreenTarget() : OffScreenTarget(OffScreenIdentifiers::Prisoner) {}

    /// Null when he asks for nothing.
    void SetInteractionData(const PrisonerInteractionData* data);
    /// Hides his arrow, unless he asks for a task.
    void SetInCombat(bool isInCombat);
    /// Does nothing while the target is not active.
    void SetHealth(int maxHealth, int currentHealth);
    void UpdateViews();

private:
    void ViewsDidSet() override { UpdateViews(); }
    GUIPrisonerOnScreenIndicatorView* View() const;

    std::optional<PrisonerInteractionData::InteractionType> _request;
    bool _isInCombat = false;
};
