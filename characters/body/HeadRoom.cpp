#include "characters/body/HeadRoom.h"

#include <algorithm>
#include <cmath>

#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/Skeleton.h"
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

float HeadRoom::Radius() const {
    if (!_isKnown) FindParts();
    float reach = 0;
    for (const auto& [part, distance] : _parts) {
        if (part && part->IsActiveAndEnabled()) reach = std::max(reach, distance);
    }
    return std::max(radius, reach + clearance);
}

// A part is skinned in the space of the whole figure. What of it is bound to the head alone keeps its distance from
// the middle in every pose, so it is measured once, in the head's own space.
void HeadRoom::FindParts() const {
    const SceneObject* head = Node().Parent();
    const Skeleton* skeleton = body && head ? body->FindInChildren<Skeleton>() : nullptr;
    const int bone = skeleton ? skeleton->IndexOf(*head) : -1;
    // Until the figure is bound to its bones there is nothing to measure yet.
    _isKnown = bone >= 0 || !skeleton;
    if (bone < 0) return;
    const Mat4& toHead = skeleton->RestToBone(bone);
    const Vec3 middle = Node().LocalPosition();
    for (MeshRenderer* part : skeleton->Node().FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (part->Motion() != MeshMotion::Skinned || !part->GetMesh()) continue;
        float reach = 0;
        for (const MeshVertex& vertex : part->GetMesh().Data()->vertices) {
            const bool isOnHead = vertex.bone == bone && (vertex.secondBone == bone || vertex.secondWeight == 0);
            if (isOnHead) reach = std::max(reach, glm::distance(Vec3(toHead * Vec4(vertex.position, 1)), middle));
        }
        if (reach > 0) _parts.emplace_back(*part, reach);
    }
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
