/*
 * Puts a reward's text, already formatted by the caller, on its label.
 */
#include "ui/rewards/GUIRewardItem.h"

#include "platform/canvas/Label.h"

void GUIRewardItem::Init(const std::string& reward) {
    rewardLabel->SetText(reward);
}
