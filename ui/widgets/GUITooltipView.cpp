/*
 * Fills in a tooltip's texts and style, and shows it for a fixed time. Showing it starts a
 * real-time delay that calls SetVisible again to hide it.
 */
#include "ui/widgets/GUITooltipView.h"

#include "foundation/extensions/ListExtensions.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/tweens/Tweens.h"

namespace {

constexpr float RealSecondsShown = 5;

} // namespace

void GUITooltipView::Set(const LocalizedString& title, LocalizedString description,
                         std::vector<LocalizedString> descriptionParams) {
    titleText->SetText(title);
    // The description is the method's own copy, so the caller's string keeps its arguments. An
    // empty one goes to the label as it is.
    if (!description.IsEmpty()) description.SetArguments(std::move(descriptionParams));
    descriptionText->SetText(std::move(description));
}

void GUITooltipView::SetVisible(bool isVisible, bool /*isAnimated*/) {
    _isVisible = isVisible;
    Node().SetActive(isVisible);
    // Without this, a tooltip shown again after 3 seconds would vanish 2 seconds later, when the
    // first delay ran out.
    _currentTween.Kill();
    if (!isVisible) return;
    _currentTween = Tweens::DelayedCall(RealSecondsShown, {this, [this] { SetVisible(false, false); }}).InRealTime();
}

void GUITooltipView::UpdateStyle() {
    headerContainer->SetActive(showHeader);
    const auto* found = ListExtensions::FindBy(stylesParameters, &GUITooltipViewStyleParameters::style, style);
    // A style without an entry gets the default record, whose content colour is clear.
    const GUITooltipViewStyleParameters parameters = found ? *found : GUITooltipViewStyleParameters();
    headerBackground->SetSprite(parameters.headerBackground);
    descriptionText->SetColor(parameters.contentColor);
}
