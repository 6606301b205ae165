/*
 * Gives a bundle its amount and place for one use, and shows both the amount and a take command to
 * the player's interaction code. Taking it only raises OnInteract.
 */
#include "world/rewards/RewardableMoney.h"

#include "foundation/extensions/TransformExtensions.h"
#include "foundation/interaction/InteractionData.h"
#include "platform/core/Make.h"

void RewardableMoney::Init(int moneyCount, SceneObject& container) {
    _moneyReward = moneyCount;
    // The parent also serves as the record of the place, which the controller reads back when it
    // removes the bundle.
    TransformExtensions::Attach(Node(), container);
}

Commands RewardableMoney::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    return {MakeCommand(commandLabel, CommandType::Take, {this, [this] { OnInteract(*this); }})};
}

std::shared_ptr<IInteractionData> RewardableMoney::GetInteractionData() {
    return Make<RewardableMoneyInteractionData>(title, _moneyReward);
}
