/// Where in the game an ad is shown.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

/// A rewarded ad's place, as a path from the general to the particular: `{"weapons", weaponId}`.
class AdPlacement {
public:
    AdPlacement() = default;
    AdPlacement(const char* name) : _path{name} {}
    AdPlacement(std::string name) : _path{std::move(name)} {}
    AdPlacement(std::initializer_list<std::string> path) : _path(path) {}
    explicit AdPlacement(std::vector<std::string> path) : _path(std::move(path)) {}

    const std::vector<std::string>& PlacementPath() const { return _path; }
    /// Joined with full stops, for the ads service.
    std::string GetCombinedPath() const;

private:
    std::vector<std::string> _path;
};

namespace AdRewardableTriggers {

constexpr const char* StepCompletedTrigger = "step_completed";
constexpr const char* TaskCompletedTrigger = "task_completed";
constexpr const char* TaskFailedTrigger = "task_failed";
/// Follows a popover's `AnalyticsId`.
constexpr const char* PopoverClosedTrigger = "_closed";
constexpr const char* AdBreakTrigger = "ad_break";
constexpr const char* AdInteractivityTrigger = "interactivity";

constexpr const char* SceneMoneyPackPlacement = "money_pack_scene";
constexpr const char* CookOnCanteenPlacement = "cook_on_canteen";
constexpr const char* Claim2xPlacement = "claim_2x_level_up";
constexpr const char* RecoverPlacement = "recover";
constexpr const char* SmallMoneyPackPlacement = "small_money_pack";
constexpr const char* WeaponsPlacement = "weapons";
constexpr const char* IncomeBuildingPlacement = "income_building";
constexpr const char* StatuePlacement = "statues";
constexpr const char* ClothesPlacement = "clothes";
constexpr const char* ShampooPlacement = "shampoo";

} // namespace AdRewardableTriggers
