/*
 * Gathers the prisoners' markers through their interactors, in the order given.
 */
#include "foundation/extensions/OffscreenTargetsExtensions.h"

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "ui/markers/PrisonerOffScreenTarget.h"

std::vector<Ref<OffScreenTarget>> OffscreenTargetsExtensions::GetOffScreenTargets(
    const std::vector<Ref<Prisoner>>& prisoners) {
    std::vector<Ref<OffScreenTarget>> targets;
    for (const Prisoner* prisoner : prisoners) {
        // Null prisoners are skipped, so the result can be shorter than the input, and indexes
        // need not match.
        if (prisoner) targets.emplace_back(prisoner->Interactor().OffScreenTarget());
    }
    return targets;
}
