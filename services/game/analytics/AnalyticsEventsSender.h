/// The game's analytics events, one operation each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

class AdPlacement;
// A scoped enum can be passed by value with only this declaration; the enumerators are needed just
// where they are compared.
enum class TargetFPS;

namespace Firebase {

// AnalyticsSystem binds many of these operations directly to events of the game, so a changed
// parameter list must still fit the event that calls it.
class AnalyticsEventsSender final : public Object {
public:
    void SendStartFollowingEvent() const;
    void SendStopFollowingEvent() const;
    // The caller decides whether the object is wished for; the flag only selects the key that the
    // id is filed under.
    void SendPickUpObjectEvent(const std::string& analyticsID, bool isWishObject) const;
    void SendTapInteractionEvent() const;

    // Wishes and other tasks have separate operations, and the caller must choose by the kind of
    // task, since only an id arrives here.
    void SendTaskSetEvent(const std::string& taskID) const;
    void SendWishAcceptedEvent(const std::string& taskID) const;
    void SendTaskAcceptedEvent(const std::string& taskID) const;
    void SendWishCompletedEvent(const std::string& taskID) const;
    void SendTaskCompletedEvent(const std::string& taskID) const;
    void SendWishFailedEvent(const std::string& taskID) const;
    void SendTaskFailedEvent(const std::string& taskID) const;

    void SendLevelUpEvent(int level) const;
    void SendBuiltEvent(const std::string& analyticsID) const;
    void SendDayStartedEvent(int dayNumber) const;
    void SendStageCompletedEvent(const std::string& stageID) const;
    void SendTutorialStepEvent(const std::string& stepID) const;

    void SendHitPrisonerEvent() const;
    void SendPrisonerComaEvent() const;
    void SendDefeatEvent() const;
    void SendMainLeverToggleEvent(bool isOpen) const;
    void SendDoorOpenedEvent(const std::string& analyticsID) const;
    void SendCloseBuildingAimedEvent(const std::string& analyticsID) const;
    void SendBuildingPinAimedEvent(const std::string& analyticsID) const;

    void SendShowDayCompletePopoverEvent() const;
    void SendShowBuildingsPopoverEvent() const;
    void SendShowTargetsPopoverEvent() const;

    void SendInterstitialWatchStartedEvent(const std::string& triggerName) const;
    void SendInterstitialWatchCompletedEvent(const std::string& triggerName) const;
    void SendRewardedAdStartedEvent(const AdPlacement& placement) const;
    // A `success` of false is sent as "failed", not left out.
    void SendRewardedAdCompletedEvent(const AdPlacement& placement, bool success) const;

    void SendStatueSelectedEvent(const std::string& statueID) const;
    void SendStatuesOpenedChangedEvent(bool isShown) const;
    // Sends two events, one for the weapon taken and one for the weapon left.
    void SendWeaponsChangedEvent(const std::string& newWeaponID, const std::string& prevWeaponId) const;
    // `value` is a share from 0 to 1, so settings with another scale must be converted first. Only
    // its range is sent.
    void SendSettingsChangedEvent(float value, const std::string& actionKey) const;
    void SendFPSChangedEvent(TargetFPS fps) const;

private:
    // Without a value the event carries its name alone.
    static void Send(const std::string& name, const std::optional<std::string>& value = {});
    /// The value sits in dictionaries nested along the path.
    static void Send(const std::string& name, const std::vector<std::string>& path, const std::string& value);
};

} // namespace Firebase
