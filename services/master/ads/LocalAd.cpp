/*
 * Runs one reusable overlay that moves on to another promoted application at each show. A
 * countdown holds back the close button, and hiding raises OnHide, which the ads provider waits
 * for to resume the game.
 */
#include "services/master/ads/LocalAd.h"

#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Template.h"
#include "services/master/ads/Ads.h"

namespace Vexmoor::Master {

bool LocalAd::Ads::CompareID(const std::string& id) const {
    return id == applicationIdentifier || id == marketGameName || id == marketGameId;
}

void LocalAd::Ads::ActivateAd(bool vertical) const {
    (vertical ? verticalObj : horizontalObj)->SetActive(true);
}

void LocalAd::Ads::Deactivate() const {
    horizontalObj->SetActive(false);
    verticalObj->SetActive(false);
}

void LocalAd::WhenCreated() {
    // Read once, when the overlay is made; a square screen counts as vertical.
    _verticalOrientation = Screen::Width() <= Screen::Height();
}

void LocalAd::Show() {
    if (!_instance) {
        // Kept across scene loads, so the index survives and the rotation goes on.
        _instance = Template(TemplateName).Instantiate<LocalAd>();
        _instance->Node().KeepAcrossLoads();
    }
    _instance->ShowNext();
}

void LocalAd::ShowNext() {
    // Hiding still raises OnHide, so callers are released even with nothing to show.
    if (ads.empty()) return Hide();
    // The index starts at -1, so the first show takes entry 0; with three entries, 2 wraps to 0.
    _index = (_index + 1) % Count(ads);
    if (ads[_index].CompareID(Application::Identifier())) _index = (_index + 1) % Count(ads);
    ads[_index].ActivateAd(_verticalOrientation);
    _blockCloseWindowTimer = blockAdTimeMax;
    SetClosable(blockAdTimeMax <= 0);
    Node().SetActive(true);
    Input::SetModal(this, true);
}

void LocalAd::EachFrame(float) {
    if (_blockCloseWindowTimer <= 0) return;
    // Unscaled time is needed because the provider sets the time scale to 0 while the ad is up.
    _blockCloseWindowTimer -= Time::UnscaledDelta();
    if (_blockCloseWindowTimer <= 0) return SetClosable(true);
    // Truncated, so 5.9 seconds left reads 5.
    timerText->SetNumber(static_cast<int>(_blockCloseWindowTimer));
}

void LocalAd::SetClosable(bool isClosable) {
    timerText->Node().SetActive(!isClosable);
    closeAdButton->Node().SetActive(isClosable);
}

void LocalAd::Hide() {
    Node().SetActive(false);
    Input::SetModal(this, false);
    OnHide();
    for (const Ads& entry : ads) entry.Deactivate();
}

void LocalAd::GoToUrl() {
    const std::string& storeUrl = Master::Ads::Settings().storeDetailsUrl;
    // The index is tested first, as it stays -1 until an entry has been shown.
    if (_index < 0 || ads[_index].applicationIdentifier.empty() || storeUrl.empty()) return;
    Application::OpenUrl(storeUrl + ads[_index].applicationIdentifier);
}

} // namespace Vexmoor::Master
