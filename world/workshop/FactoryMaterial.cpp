/*
 * Shows the view that matches the type and hides the others, so a reused armful keeps no earlier
 * look.
 */
#include "world/workshop/FactoryMaterial.h"

#include "foundation/config/production/FactoryType.h"

void FactoryMaterial::SetMaterialType(FactoryType type) {
    plasticView->SetActive(type == FactoryType::Plastic);
    metalView->SetActive(type == FactoryType::Steal);
    woodView->SetActive(type == FactoryType::Wood);
    chipView->SetActive(type == FactoryType::Chip);
}
