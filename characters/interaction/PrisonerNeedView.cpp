#include "characters/interaction/PrisonerNeedView.h"

#include "foundation/config/views/PrisonerNeedsSpritesConfig.h"
#include "platform/canvas/Image.h"

void PrisonerNeedView::Init(SceneObject& camera) {
    _target = camera;
    SetVisible(false);
}

void PrisonerNeedView::SetNeedType(NeedsTypes type) {
    const Sprite sprite = spritesConfig->GetSpriteForNeed(type);
    _isActive = static_cast<bool>(sprite);
    if (_isActive) image->SetSprite(sprite);
    UpdateVisibility();
}

void PrisonerNeedView::ResetNeedType() {
    _isActive = false;
    UpdateVisibility();
}

void PrisonerNeedView::SetInCombat(bool isInCombat) {
    _isInCombat = isInCombat;
    UpdateVisibility();
}

void PrisonerNeedView::UpdateVisibility() {
    SetVisible(_isActive && !_isInCombat);
}

void PrisonerNeedView::SetVisible(bool visible) {
    Node().SetActive(visible);
}

void PrisonerNeedView::AfterUpdates(float) {
    if (!_target) return;
    const Vec3 offset = Math::Flat(_target->Position() - Node().Position());
    if (glm::dot(offset, offset) > 0.001f) Node().SetRotation(Math::LookRotation(offset));
}
