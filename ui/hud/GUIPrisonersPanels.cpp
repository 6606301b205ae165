/*
 * Rebuilds a row of portraits from a list of prisoners and counts those left over.
 * GUIPrisonersPanels picks the row by type and supplies the provider stored by Init, so Init has
 * to come before its SetPrisoners.
 */
#include "ui/hud/GUIPrisonersPanels.h"

#include <fmt/core.h>

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/records/GameData.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "ui/hud/GUIPrisonerView.h"
#include "ui/portraits/PrisonerSpriteProvider.h"

void GUIPrisonersPanel::SetPrisoners(const std::vector<Ref<Prisoner>>& prisoners,
                                     PrisonerSpriteProvider& spriteProvider) {
    // The old views go first, so a call replaces the row instead of adding to it.
    TransformExtensions::DestroyAllChilds(*container, true);
    const int shown = std::min(Count(prisoners), maxPrisonersCount);
    for (int i = 0; i < shown; ++i) {
        auto& view = prisonerViewPrefab.Instantiate<GUIPrisonerView>(container);
        view.SetData(spriteProvider.GetPrisonerIcon(*prisoners[i]), prisoners[i]->Data().name);
    }
    // With 6 prisoners and a limit of 4, the first 4 get portraits and the label reads +2.
    restLabel->SetText(fmt::format("+{0}", Count(prisoners) - shown));
    restLabel->Node().SetActive(Count(prisoners) > shown);
    Node().SetActive(shown > 0);
}

void GUIPrisonersPanels::Init(PrisonerSpriteProvider& spriteProvider) {
    _spriteProvider = spriteProvider;
}

void GUIPrisonersPanels::SetPrisoners(PrisonersPanelType type, const std::vector<Ref<Prisoner>>& prisoners) {
    (type == PrisonersPanelType::Follow ? followPanel : enemyPanel)->SetPrisoners(prisoners, *_spriteProvider);
}
