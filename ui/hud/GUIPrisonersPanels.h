/// Rows of portraits: the player's followers and his enemies.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

class GUIPrisonerView;
class Label;
class Prisoner;
class PrisonerSpriteProvider;

// The choice tests for Follow alone; any other value leads to enemyPanel.
enum class PrisonersPanelType { Follow, Enemy };

class GUIPrisonersPanel final : public Component {
public:
    /// A `GUIPrisonerView`.
    Template prisonerViewPrefab;
    // All its children are destroyed whenever the row is set, so it must hold nothing but the
    // portraits.
    Required<SceneObject> container{"container"};
    /// Counts those who do not fit.
    Required<Label> restLabel{"restLabel"};
    // At 0 the panel would hide even with prisoners in the list, because its visibility depends on
    // how many are shown.
    int maxPrisonersCount = 4;

    void SetPrisoners(const std::vector<Ref<Prisoner>>& prisoners, PrisonerSpriteProvider& spriteProvider);
};

class GUIPrisonersPanels final : public Component {
public:
    Required<GUIPrisonersPanel> followPanel{"followPanel"};
    Required<GUIPrisonersPanel> enemyPanel{"enemyPanel"};

    void Init(PrisonerSpriteProvider& spriteProvider);
    void SetPrisoners(PrisonersPanelType type, const std::vector<Ref<Prisoner>>& prisoners);

private:
    Ref<PrisonerSpriteProvider> _spriteProvider;
};
