/*
 * Offers a building for purchase and keeps its pin from filling the screen. The pin is offered
 * only while the building is affordable and interaction is enabled; the icon, the command and the
 * refreshing of commands all follow from that. Being pooled, it is first reset by the plain
 * `Init`, then given its building by the other one.
 */
#include "world/construction/BuildPin.h"

#include <cmath>

#include "foundation/config/prison/BuildingConfig.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/rendering/Camera.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/construction/ScaleAnimator.h"

void BuildPin::Init(const ::BuildingConfig& config, Callback<const ::BuildingConfig&, BuildPin&> onAction) {
    _config = &config;
    _onAction = std::move(onAction);
    title = config.Label();
}

void BuildPin::SetCanBuild(bool canBuild) {
    // Commands are refreshed only when the offer itself changes: a pin that becomes affordable
    // while interaction is disabled is still not offered, so no update is sent.
    const bool wasOffered = IsOffered();
    _canBuild = canBuild;
    if (canBuild) {
        readyVfx->Play();
    } else {
        readyVfx->Stop();
    }
    // The player may be aiming at the pin as the money for it comes in.
    if (IsOffered() != wasOffered) OnCommandsUpdated();
}

void BuildPin::SetInteractionDataEnabled(bool isEnabled) {
    const bool wasOffered = IsOffered();
    _isInteractionDataEnabled = isEnabled;
    if (IsOffered() != wasOffered) OnCommandsUpdated();
}

LocalizedString BuildPin::Title() const {
    // Without a building or a price text there is nothing to add, so the plain title serves there
    // too.
    if (_canBuild || !_config || priceLabel.IsEmpty()) return title;
    return priceLabel.With(title, _config->price);
}

void BuildPin::SetMarkerShown(bool isShown) {
    offScreenTarget->SetVisible(isShown);
}

void BuildPin::Hide(Callback<> action) {
    readyVfx->Node().SetActive(false);
    // The object is off before the action runs, and it must stay active until then for the
    // shrinking to be seen.
    const auto onShrunk = [this, action] {
        Node().SetActive(false);
        action();
    };
    scaleAnimator->Play({this, onShrunk});
}

void BuildPin::AfterUpdates(float) {
    const Camera* camera = Camera::Current();
    if (!camera) return;
    // Measured along the camera's forward direction, not straight to the pin, because the visible
    // height depends on that depth alone.
    const float depth = glm::dot(view->Position() - camera->Node().Position(), camera->Node().Forward());
    // A pin behind the camera or before the near plane keeps its last scale; this also keeps zero
    // and negative depths out of the sum below.
    if (depth <= camera->nearPlane) return;
    // The height, in metres, that the screen shows at the pin's depth.
    const float shown = 2 * depth * std::tan(glm::radians(camera->FieldOfView() / 2));
    // With a 60 degree view and a depth of 1 metre the screen shows about 1.15 metres. A quarter
    // of that is 0.29, so a pin 0.85 high is drawn at about 0.34 of its size. The limit of 1 keeps
    // distant pins from growing.
    view->SetLocalScale(Vec3(std::min(1.0f, maxScreenShare * shown / height)));
}

// Undoes what `Hide` left behind, the shrunken scale and the switched-off effect, before the
// object is used again.
void BuildPin::Init() {
    Node().SetLocalScale(Vec3(1));
    readyVfx->Node().SetActive(true);
    _isInteractionDataEnabled = true;
    Node().SetActive(true);
}

void BuildPin::Dispose() {
    Node().SetActive(false);
    SetHighlighted(false);
    SetMarkerShown(false);
}

InteractionIcon BuildPin::GetInteractionIconForInteractor(PlayerObjectsInteractor&) {
    return IsOffered() ? InteractionIcon::Build : InteractionIcon::CantBuild;
}

Commands BuildPin::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    if (!IsOffered()) return {};
    // The building is read when the command runs, so a pin must have been given one before it is
    // offered.
    return {MakeCommand(buyCommandLabel, CommandType::Build, {this, [this] { _onAction(*_config, *this); }})};
}
