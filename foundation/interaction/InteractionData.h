/// What the aim panel shows of an aimed object: a title and, by the kind of record, one more panel.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Make.h"
#include "platform/text/LocalizedString.h"
#include "world/workshop/FactoryState.h"

// A scoped enum declared this way has `int` beneath it, so it can be held by value without its
// list of enumerators.
enum class FactoryType;

/// The records come from `Make`, and their readers tell them apart with `dynamic_cast`.
struct IInteractionData {
    // The one part that a reader can use without knowing the kind of record.
    LocalizedString objectTitle;

    // Makes the type polymorphic, which `dynamic_cast` needs, and lets a record be destroyed
    // through a pointer to this base.
    virtual ~IInteractionData() = default;

protected:
    // Protected, so that a record is always made as one of the derived kinds.
    explicit IInteractionData(LocalizedString title) : objectTitle(std::move(title)) {}
};

// The plain kind: a title and nothing to add to it.
struct InteractionData final : IInteractionData {
    explicit InteractionData(LocalizedString title) : IInteractionData(std::move(title)) {}
};

// Names a building and the level it requires, beside the title.
struct LockerInteractionData final : IInteractionData {
    LocalizedString buildingName;
    /// Already formatted.
    std::string requiredLevel;

    // In the initialisers the name in brackets is the parameter, not the member, so each text is
    // moved in from the argument.
    LockerInteractionData(LocalizedString title, LocalizedString buildingName, std::string requiredLevel)
        : IInteractionData(std::move(title)),
          buildingName(std::move(buildingName)),
          requiredLevel(std::move(requiredLevel)) {}
};

namespace Interaction {

// Both numbers are stored as given. Nothing here keeps the current one within the maximum or the
// maximum above zero, so a reader that divides has to check.
struct PrisonerData final : IInteractionData {
    int currentRehabilitation;
    int maxRehabilitation;

    PrisonerData(LocalizedString title, int current, int max)
        : IInteractionData(std::move(title)), currentRehabilitation(current), maxRehabilitation(max) {}
};

} // namespace Interaction

/// An item that is offered for watching an advertisement.
struct RewardableItemInteractionData final : IInteractionData {
    // Holds the same data as `InteractionData`; the type alone tells a reader which of the two it
    // has.
    explicit RewardableItemInteractionData(LocalizedString title) : IInteractionData(std::move(title)) {}
};

// Has no common base with the item's record but `IInteractionData`, so a cast to one kind never
// matches the other.
struct RewardableMoneyInteractionData final : IInteractionData {
    int moneyReward;

    RewardableMoneyInteractionData(LocalizedString title, int moneyReward)
        : IInteractionData(std::move(title)), moneyReward(moneyReward) {}
};

// The role is a localized text like the title, not an identifier to compare.
struct StaffInteractionData final : IInteractionData {
    LocalizedString roleName;

    StaffInteractionData(LocalizedString title, LocalizedString roleName)
        : IInteractionData(std::move(title)), roleName(std::move(roleName)) {}
};

// Level and reward are copies taken when the record is made; later changes to their sources do not
// reach it.
struct FactoryMachineInteractionData final : IInteractionData {
    struct FactoryReward {
        FactoryType type;
        int count;
    };

    FactoryState factoryState;
    int level;
    // Empty when there is no reward to show, which differs from a reward with a count of 0.
    std::optional<FactoryReward> reward;

    FactoryMachineInteractionData(LocalizedString title, FactoryState state, int level,
                                  std::optional<FactoryReward> reward)
        : IInteractionData(std::move(title)), factoryState(state), level(level), reward(reward) {}
};
