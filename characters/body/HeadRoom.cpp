#include "characters/body/HeadRoom.h"

#include <algorithm>

namespace {

std::vector<Ref<HeadRoom>>& KeptList() {
    static std::vector<Ref<HeadRoom>> kept;
    return kept;
}

} // namespace

const std::vector<Ref<HeadRoom>>& HeadRoom::Kept() {
    std::erase_if(KeptList(), [](const Ref<HeadRoom>& head) { return !head; });
    return KeptList();
}

void HeadRoom::WhenEnabled() {
    KeptList().emplace_back(*this);
}

void HeadRoom::WhenDisabled() {
    std::erase_if(KeptList(), [this](const Ref<HeadRoom>& head) { return !head || head == this; });
}
