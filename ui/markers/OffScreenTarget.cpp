/*
 * Two independent flags decide whether a target is visible, and listeners of the shared event hear
 * only of changes in the combined result. The configuration is looked up by identifier unless one
 * was given.
 */
#include "ui/markers/OffScreenTarget.h"

#include "foundation/config/Configs.h"
#include "ui/markers/IndicatorView.h"

void OffScreenTargetConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "id", id);
    member("showOffScreenIndicator", showOffScreenIndicator);
    member("alwaysStayOnScreen", alwaysStayOnScreen);
    member("scalesInPerspective", scalesInPerspective);
    member("alignToBottom", alignToBottom);
    Configs::ReadRange(member, "minScale", minScale, "maxScale", maxScale, 10.0f);
}

OffScreenTarget::OffScreenTarget(std::string identificator) : identificator(std::move(identificator)) {}

void OffScreenTarget::WhenCreated() {
    // Keeps the result of the lookup, so changing `identificator` after this no longer changes the
    // configuration.
    config = &Config();
}

void OffScreenTarget::WhenDestroyed() {
    Deactivate();
}

void OffScreenTarget::SetVisible(bool isVisible) {
    const bool wasVisible = IsVisible();
    _isVisible = isVisible;
    Announce(wasVisible);
}

void OffScreenTarget::SetHeld(bool isHeld) {
    const bool wasVisible = IsVisible();
    _isHeld = isHeld;
    Announce(wasVisible);
}

void OffScreenTarget::Announce(bool wasVisible) {
    // Both setters take the old state before they write their flag. Calling `SetVisible(false)` on
    // a held target goes from true to true and announces nothing; releasing it afterwards
    // announces false.
    if (IsVisible() != wasVisible) TargetStateChanged(*this, IsVisible());
}

const OffScreenTargetConfig& OffScreenTarget::Config() const {
    return config ? *config : Configs::Get<OffScreenTargetConfig>(identificator);
}

bool OffScreenTarget::ShowOffScreenIndicator() const {
    return _localShowOffscreenValue.value_or(Config().showOffScreenIndicator);
}

void OffScreenTarget::SetIndicatorViews(IndicatorView* onScreenView, IndicatorView* offScreenView) {
    _onScreenView = onScreenView;
    _offScreenView = offScreenView;
    // Called once both views are stored, so an override can read either; both may be null.
    ViewsDidSet();
}
