/*
 * Remembers the request and the combat state, so that they can be applied again whenever the views
 * are set, even if they arrived before any view did.
 */
#include "ui/markers/PrisonerOffScreenTarget.h"

#include "ui/markers/GUIPrisonerOnScreenIndicatorView.h"

void PrisonerOffScreenTarget::SetInteractionData(const PrisonerInteractionData* data) {
    _request = data ? std::optional(data->interType) : std::nullopt;
    UpdateViews();
}

void PrisonerOffScreenTarget::SetInCombat(bool isInCombat) {
    _isInCombat = isInCombat;
    // Has to precede `UpdateViews`, which turns the arrow on again for a task but leaves it alone
    // when there is no request.
    SetShowOffScreenIndicator(false);
    UpdateViews();
}

void PrisonerOffScreenTarget::SetHealth(int maxHealth, int currentHealth) {
    // The cast avoids integer division: 50 of 200 gives 0.25, not 0.
    if (View()) View()->SetHealthRatio(static_cast<float>(currentHealth) / maxHealth);
}

void PrisonerOffScreenTarget::UpdateViews() {
    if (View()) View()->SetIsInCombat(_isInCombat);
    if (!_request) return;
    const bool isTask = _request == PrisonerInteractionData::InteractionType::Task;
    if (isTask && View()) View()->SetTask();
    SetShowOffScreenIndicator(isTask);
}

GUIPrisonerOnScreenIndicatorView* PrisonerOffScreenTarget::View() const {
    // Null both when there is no view and when the view is of another type.
    return dynamic_cast<GUIPrisonerOnScreenIndicatorView*>(OnScreenView());
}
