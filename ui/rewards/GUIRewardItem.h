/// One reward of the task card: what it promises, and the item that pays it.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class GUIPlayerResourceItemView;
class Label;

class GUIRewardItem final : public Component {
public:
    Required<Label> rewardLabel{"rewardLabel"};
    Required<GUIPlayerResourceItemView> resourceView{"resourceView"};

    void Init(const std::string& reward);
    GUIPlayerResourceItemView& ResourceView() const { return *resourceView; }
};
