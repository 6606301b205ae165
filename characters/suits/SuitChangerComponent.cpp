/*
 * Keeps one slot's items by id and hides the old item before it looks up the new one. Init fills
 * the map that both setters search, so it comes first.
 */
#include "characters/suits/SuitChangerComponent.h"

#include "platform/core/Lists.h"
#include "platform/core/Random.h"

void SuitChangerComponent::Init() {
    _suitMap.clear();
    File(suits);
}

void SuitChangerComponent::File(const std::vector<Suit*>& items) {
    for (Suit* suit : items) _suitMap[suit->Id()] = suit;
}

void SuitChangerComponent::SetSuit(const std::string& id) {
    if (_currentSuit) _currentSuit->Node().SetActive(false);
    const auto found = _suitMap.find(id);
    _currentSuit = found == _suitMap.end() ? nullptr : found->second;
    if (!_currentSuit) return;
    _currentSuit->Node().SetActive(true);
    OnSuitActivated(*_currentSuit);
}

void SuitChangerComponent::SetRandomSuit() {
    // The offset must stay below the map's size: with three items 2 is the last usable one, as 3
    // would be the end iterator.
    if (!_suitMap.empty()) SetSuit(std::next(_suitMap.begin(), Random::Range(0, Count(_suitMap)))->first);
}
