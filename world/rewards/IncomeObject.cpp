/*
 * Swaps the pin for the built view and offers the build command only until then. The command
 * itself builds nothing: it raises OnInteract and leaves the rest to the listener.
 */
#include "world/rewards/IncomeObject.h"

#include "foundation/config/production/IncomeObjectConfig.h"
#include "platform/physics/Collider.h"

void IncomeObject::SetAsBuilt() {
    _isBuilt = true;
    builtView->SetActive(true);
    pinView->SetActive(false);
    interactionCollider->SetEnabled(false);
    // Follows the change of _isBuilt, from which point GetCommandsForInteractor gives no commands.
    OnCommandsUpdated();
}

LocalizedString IncomeObject::Title() const {
    return config->title;
}

Commands IncomeObject::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    if (_isBuilt) return {};
    return {MakeCommand(buildCommandLabel, CommandType::Build, {this, [this] { OnInteract(*this); }})};
}
