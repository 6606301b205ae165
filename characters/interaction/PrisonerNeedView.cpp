/*
 * Shows a prisoner's need as a picture that turns to the camera, shrinks when it would fill too
 * much of the screen, and gives way to the display. Two switches work together: the node is active
 * while there is a need with a sprite and no combat, and the sheet is hidden or shown by what the
 * current view allows.
 */
#include "characters/interaction/PrisonerNeedView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/config/views/PrisonerNeedsSpritesConfig.h"
#include "platform/canvas/Image.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "ui/markers/OffScreenController.h"

void PrisonerNeedView::Init(SceneObject& camera) {
    _target = camera;
    SetVisible(false);
}

void PrisonerNeedView::SetNeedType(NeedsTypes type) {
    const Sprite sprite = spritesConfig->GetSpriteForNeed(type);
    // A need without a sprite hides the bubble, and the image keeps its former sprite unseen.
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
    // The height difference is dropped, so the bubble turns but does not tilt.
    const Vec3 offset = Math::Flat(_target->Position() - Node().Position());
    // Almost straight above or below, within about 3 cm sideways, there is no usable direction, so
    // the last rotation stays.
    if (glm::dot(offset, offset) > 0.001f) Node().SetRotation(Math::LookRotation(offset));
    const Camera* camera = Camera::Current();
    if (!camera) return;
    // The fitting must come first: it sets the scale that `IsOverDisplay` measures with, and `&&`
    // skips the second test when the first fails.
    const bool isShown = FitToScreen(*camera) && !IsOverDisplay(*camera);
    if (sheet->IsActiveSelf() != isShown) sheet->SetActive(isShown);
}

bool PrisonerNeedView::FitToScreen(const Camera& camera) {
    // Read only once, before the first shrink; reading it again later would shrink an already
    // shrunken scale.
    if (!_hasFullScale) {
        _fullScale = sheet->LocalScale();
        _hasFullScale = true;
    }
    const float depth = glm::dot(image->Node().Position() - camera.Node().Position(), camera.Node().Forward());
    // Behind the camera or before its near plane, there is nothing to fit.
    if (depth <= camera.nearPlane) return false;
    // The height, in metres, that the screen shows at the bubble's depth.
    const float shown = 2 * depth * std::tan(glm::radians(camera.FieldOfView() / 2));
    // With a 90 degree view at a depth of 1 m, 2 m are shown; a share of 0.2 and a height of 0.5
    // would give 0.2 * 2 / 0.5 = 0.8. At 2 m it would be 1.6, which is capped at 1, so the bubble
    // never grows beyond its full scale.
    const float scale = std::min(1.0f, maxScreenShare * shown / height);
    sheet->SetLocalScale(_fullScale * scale);
    return true;
}

bool PrisonerNeedView::IsOverDisplay(const Camera& camera) {
    // Looked for once: a scene without a display has none.
    if (!std::exchange(_hasLookedForMarkers, true)) {
        if (OffScreenController* found = Scene::Find<OffScreenController>()) _markers = *found;
    }
    if (!_markers) return false;
    const Vec3 middle = camera.WorldToScreenPoint(image->Node().Position());
    // Half the bubble's height as now scaled, measured along the camera's up: a height of 0.5 at
    // scale 0.8 gives 0.2. The distance on screen is then the half side of the square tested
    // against the display.
    const Vec3 edge = camera.WorldToScreenPoint(image->Node().Position() + camera.Node().Up() * (height / 2) *
                                                                               sheet->LocalScale().y / _fullScale.y);
    const float radius = glm::distance(Vec2(middle), Vec2(edge));
    return _markers->IsOverDisplay({middle.x - radius, middle.y - radius, 2 * radius, 2 * radius});
}
