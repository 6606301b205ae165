/*
 * Maps happenings of the game to event names and values, and passes them to Analytics for one
 * provider. An operation picks one of two Send overloads: the flat one adds at most a single
 * string, the other wraps its value in dictionaries nested along a path of keys. The class keeps
 * no state, so its operations may be called in any order. The strings are what the reports are
 * grouped by, so a changed name or key starts a new group there.
 */
#include "services/game/analytics/AnalyticsEventsSender.h"

#include "foundation/settings/SettingsDataProvider.h"
#include "services/game/ads/AdPlacement.h"
#include "services/master/analytics/Analytics.h"

namespace Firebase {
namespace {

using namespace Vexmoor::Master;

// Both Send overloads use this, so it decides where all events of the class go.
constexpr AnalyticsProviderType ProviderType = AnalyticsProviderType::AppMetrica;
// Shared by hits, comas, the lever, doors and aimed buildings, which are told apart by the value
// or the first key.
constexpr const char* NonWishActivities = "nonwish_activities";

// Upper bounds are inclusive: 0.4 gives "0.2-0.4" and 0.41 gives "0.4-0.6". Zero and below have a
// group of their own, and whatever exceeds 0.8 lands in the last one, even above 1.
const char* GetValueRange(float value) {
    if (value <= 0) return "0";
    if (value <= 0.2f) return "0-0.2";
    if (value <= 0.4f) return "0.2-0.4";
    if (value <= 0.6f) return "0.4-0.6";
    if (value <= 0.8f) return "0.6-0.8";
    return "0.8-1.0";
}

// Path {"a", "b"} with value "x" first becomes {"b": "x"}, then {"a": {"b": "x"}}; the members of
// the outermost dictionary are returned.
Analytics::Values BuildNestedDictionary(const std::vector<std::string>& path, Json value) {
    // Without a key there is nothing to hold the value, so it is dropped and the result is empty.
    if (path.empty()) return {};
    // Goes from the last key to the first, because an inner dictionary must exist before the one
    // around it.
    for (auto key = path.rbegin(); key != path.rend(); ++key) value = Json::Dictionary({{*key, value}});
    return value.Members();
}

} // namespace

void AnalyticsEventsSender::Send(const std::string& name, const std::optional<std::string>& value) {
    Analytics::SendEvent(ProviderType, name, value);
}

void AnalyticsEventsSender::Send(const std::string& name, const std::vector<std::string>& path,
                                 const std::string& value) {
    Analytics::SendEvent(ProviderType, name, BuildNestedDictionary(path, value));
}

void AnalyticsEventsSender::SendStartFollowingEvent() const {
    Send("pick_up", "pick_up_prisoner");
}

void AnalyticsEventsSender::SendStopFollowingEvent() const {
    Send("pick_up", "pick_up_prisoner_stop");
}

void AnalyticsEventsSender::SendPickUpObjectEvent(const std::string& analyticsID, bool isWishObject) const {
    // The braces make a path of one key, so the id sits under the kind of item and the two kinds
    // can be counted apart.
    Send("pick_up", {isWishObject ? "pick_up_wish_item" : "pick_up_nonwish_item"}, analyticsID);
}

void AnalyticsEventsSender::SendTapInteractionEvent() const {
    Send("tap_interact");
}

void AnalyticsEventsSender::SendTaskSetEvent(const std::string& taskID) const {
    Send("wish_active", taskID);
}

void AnalyticsEventsSender::SendWishAcceptedEvent(const std::string& taskID) const {
    Send("wish_confirmed", taskID);
}

void AnalyticsEventsSender::SendTaskAcceptedEvent(const std::string& taskID) const {
    Send("task_started", taskID);
}

void AnalyticsEventsSender::SendWishCompletedEvent(const std::string& taskID) const {
    Send("wish_complete", taskID);
}

void AnalyticsEventsSender::SendTaskCompletedEvent(const std::string& taskID) const {
    Send("task_complete", taskID);
}

void AnalyticsEventsSender::SendWishFailedEvent(const std::string& taskID) const {
    Send("wish_decline", taskID);
}

void AnalyticsEventsSender::SendTaskFailedEvent(const std::string& taskID) const {
    Send("task_failed", taskID);
}

void AnalyticsEventsSender::SendLevelUpEvent(int level) const {
    Send("profile_level_up", std::to_string(level));
}

void AnalyticsEventsSender::SendBuiltEvent(const std::string& analyticsID) const {
    Send("items_buy", analyticsID);
}

void AnalyticsEventsSender::SendDayStartedEvent(int dayNumber) const {
    Send("day_started", std::to_string(dayNumber));
}

void AnalyticsEventsSender::SendStageCompletedEvent(const std::string& stageID) const {
    Send("stage_completed", stageID);
}

void AnalyticsEventsSender::SendTutorialStepEvent(const std::string& stepID) const {
    Send("tutorial", stepID);
}

void AnalyticsEventsSender::SendHitPrisonerEvent() const {
    Send(NonWishActivities, "hit_prisoner");
}

void AnalyticsEventsSender::SendPrisonerComaEvent() const {
    Send(NonWishActivities, "prisoner_coma");
}

void AnalyticsEventsSender::SendDefeatEvent() const {
    Send(NonWishActivities, "player_coma");
}

// The position is not sent, so opening and closing report the same value. The parameter lets the
// operation be bound directly to the lever's event.
void AnalyticsEventsSender::SendMainLeverToggleEvent(bool /*isOpen*/) const {
    Send(NonWishActivities, "main_lever_toggle");
}

void AnalyticsEventsSender::SendDoorOpenedEvent(const std::string& analyticsID) const {
    Send(NonWishActivities, {"door_opened"}, analyticsID);
}

void AnalyticsEventsSender::SendCloseBuildingAimedEvent(const std::string& analyticsID) const {
    Send(NonWishActivities, {"closed_building_aimed"}, analyticsID);
}

void AnalyticsEventsSender::SendBuildingPinAimedEvent(const std::string& analyticsID) const {
    Send(NonWishActivities, {"building_pin_aimed"}, analyticsID);
}

void AnalyticsEventsSender::SendShowDayCompletePopoverEvent() const {
    Send("meta_activities", "day_complete_open");
}

void AnalyticsEventsSender::SendShowBuildingsPopoverEvent() const {
    Send("meta_activities", "buildings_open");
}

void AnalyticsEventsSender::SendShowTargetsPopoverEvent() const {
    Send("meta_activities", "targets_open");
}

void AnalyticsEventsSender::SendInterstitialWatchStartedEvent(const std::string& triggerName) const {
    Send("inter_watch_start", triggerName);
}

void AnalyticsEventsSender::SendInterstitialWatchCompletedEvent(const std::string& triggerName) const {
    Send("inter_watch_finished", triggerName);
}

void AnalyticsEventsSender::SendRewardedAdStartedEvent(const AdPlacement& placement) const {
    // Start and outcome use the same path, so they can be compared for one placement.
    Send("rewardables", placement.PlacementPath(), "started");
}

void AnalyticsEventsSender::SendRewardedAdCompletedEvent(const AdPlacement& placement, bool success) const {
    Send("rewardables", placement.PlacementPath(), success ? "success" : "failed");
}

void AnalyticsEventsSender::SendStatueSelectedEvent(const std::string& statueID) const {
    Send("statues", {statueID}, "selected");
}

void AnalyticsEventsSender::SendStatuesOpenedChangedEvent(bool isShown) const {
    Send("statues", isShown ? "selection_popup_opened" : "selection_popup_closed");
}

void AnalyticsEventsSender::SendWeaponsChangedEvent(const std::string& newWeaponID,
                                                    const std::string& prevWeaponId) const {
    // A change of weapon makes two events, one for each weapon, with the new one first.
    Send("weapons", {newWeaponID}, "taken");
    Send("weapons", {prevWeaponId}, "left");
}

// The value is expected as a share from 0 to 1 and goes out as a range: 0.35 for a key is sent as
// "0.2-0.4" under that key.
void AnalyticsEventsSender::SendSettingsChangedEvent(float value, const std::string& actionKey) const {
    Send("user_settings", {actionKey}, GetValueRange(value));
}

void AnalyticsEventsSender::SendFPSChangedEvent(TargetFPS fps) const {
    // Any rate other than FPS30 is reported as "60".
    Send("user_settings", {"fps_changed"}, fps == TargetFPS::FPS30 ? "30" : "60");
}

} // namespace Firebase
