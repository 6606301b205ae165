#include "characters/body/HeadRoom.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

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

bool HeadRoom::MayBeWithin(Vec3 point, float distance) const {
    if (!body) return true;
    // A turn keeps a length and a scale stretches it at most by its largest part, so the bones' own offsets bound how
    // far the head is from the body in any pose.
    const auto stretch = [](Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); };
    float reach = 0;
    for (const SceneObject* object = &Node(); object != body; object = object->Parent()) {
        if (!object) return true;
        reach = glm::length(object->LocalPosition()) + stretch(object->LocalScale()) * reach;
    }
    for (const SceneObject* above = body; above; above = above->Parent()) reach *= stretch(above->LocalScale());
    // The slack covers the rounding of a pose worked out bone by bone.
    constexpr float Slack = 0.01f;
    return glm::distance(point, body->Position()) < reach * (1 + Slack) + Slack + distance;
}
