/*
 * Moves piles between a hidden and a shown list, so that a random pick meets only piles that can
 * change.
 */
#include "world/furniture/ShowerClothesShelf.h"

void ShowerClothesShelf::Init() {
    _hidden.Reset(clothesObjects);
    _shown.Reset({});
}

void ShowerClothesShelf::ToggleRandomObject(bool isVisible) {
    SceneObject* pile = (isVisible ? _hidden : _shown).TakeRandom();
    if (!pile) return;
    pile->SetActive(isVisible);
    (isVisible ? _shown : _hidden).Give(pile);
}
