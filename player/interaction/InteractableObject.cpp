/*
 * Gives an aimed object its default behaviour: the highlight follows the start and end of the
 * interaction, and the icon, commands and data are plain answers for subclasses to override.
 */
#include "player/interaction/InteractableObject.h"

void InteractableObject::OnInteractionStarted(PlayerInteractionType) {
    SetHighlighted(true);
}

void InteractableObject::OnInteractionFinished(PlayerInteractionType) {
    SetHighlighted(false);
}

InteractionIcon InteractableObject::GetInteractionIconForInteractor(PlayerObjectsInteractor&) {
    return InteractionIcon::None;
}

Commands InteractableObject::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    return {};
}

std::shared_ptr<IInteractionData> InteractableObject::GetInteractionData() {
    return Make<InteractionData>(Title());
}

void InteractableObject::SetHighlighted(bool isHighlighted) {
    // An object without a highlighter is still interactable; it just shows no outline.
    if (highlighter) highlighter->SetHighlighted(isHighlighted);
}
