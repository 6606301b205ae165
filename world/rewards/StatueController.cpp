/*
 * Keeps one statue visible and subscribed at a time, and lets the popover change which. Working
 * the statue sends the popover a list with purchase flags; a purchased choice takes effect at
 * once, any other needs a rewarded advertisement first. Both routes end in ChangeStatue, which
 * saves the choice, swaps the view, hides the popover and raises the event. Init calls ChangeView
 * instead, so restoring a statue neither saves nor announces anything.
 */
#include "world/rewards/StatueController.h"

#include "foundation/data/IStatueDataProvider.h"
#include "platform/core/Log.h"
#include "services/game/ads/AdsController.h"
#include "ui/offers/GUIStatuePopover.h"
#include "world/rewards/StatueObject.h"

void StatueController::Init(GUIStatuePopover& popover, IStatueDataProvider& dataProvider,
                            AdsController& adsController) {
    _popover = &popover;
    _dataProvider = &dataProvider;
    _adsController = &adsController;
    // ChangeView starts by hiding and unsubscribing _current, so it needs a statue to begin with.
    // This also hides the default when the save names another one.
    _current = defaultObject;
    popover.OnStatueSelected += {this, &StatueController::OnStatueSelected};
    ChangeView(dataProvider.GetCurrentStatueName());
}

std::vector<std::string> StatueController::GetStatueNames() const {
    std::vector<std::string> names;
    for (const StatueObject* statue : statueObjects) names.push_back(statue->Id());
    return names;
}

StatueObject& StatueController::FindStatue(const std::string& name) const {
    // Goes straight to the default, without the warning given for an unknown name.
    if (name.empty()) return *defaultObject;
    const auto found = std::ranges::find(statueObjects, name, &StatueObject::id);
    if (found != statueObjects.end()) return **found;
    // A save may name a statue that this build does not have; the default stands in, and play goes on.
    Log::Warning("Statue object with name {} not found. Using default view.", name);
    return *defaultObject;
}

void StatueController::ChangeView(const std::string& name) {
    // The old statue is let go before the new one is set up, so changing to the same statue leaves
    // it visible with a single subscription.
    _current->Node().SetActive(false);
    _current->OnInteract -= {this, &StatueController::OnObjectInteract};
    _current = &FindStatue(name);
    _current->Node().SetActive(true);
    _current->OnInteract += {this, &StatueController::OnObjectInteract};
}

void StatueController::OnObjectInteract() {
    std::vector<StatueData> statues;
    // The flags are read afresh each time, so a statue bought since the last opening appears as
    // purchased.
    for (const std::string& name : GetStatueNames()) statues.push_back({name, _dataProvider->IsStatuePurchased(name)});
    _popover->Init(statues, _current->Id());
    _popover->Show();
}

void StatueController::OnStatueSelected(const StatueData& data) {
    if (!data.isPurchased) {
        PurchaseStatue(data.id);
    } else if (data.id != _current->Id()) {
        // Picking the statue that already stands gets no further than the check above: nothing is
        // saved and no event is raised.
        ChangeStatue(data.id);
    }
}

void StatueController::PurchaseStatue(const std::string& name) {
    // With no advertisement ready, the choice is dropped and the popover is left open.
    if (!_adsController->IsRewardedAdReady()) return;
    // Captures the name by value, because the caller's string may be gone by the time the
    // advertisement ends.
    const auto onWatched = [this, name](bool isSuccess) {
        if (!isSuccess) return;
        _dataProvider->SetStatuePurchased(name);
        ChangeStatue(name);
    };
    _adsController->ShowRewardedAd({this, onWatched}, {AdRewardableTriggers::StatuePlacement, name});
}

void StatueController::ChangeStatue(const std::string& name) {
    _dataProvider->ChangeSelectedStatue(name);
    ChangeView(name);
    _popover->Hide();
    OnStatueChanged(name);
}
