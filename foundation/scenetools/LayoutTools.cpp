/*
 * Wraps, arranges or generates the children of a container, each operation running to its end in
 * one call. The first two work on children that already exist. The last clears its container and
 * fills it again, testing each candidate point against two sets of collider boxes.
 */
#include "foundation/scenetools/LayoutTools.h"

#include <algorithm>

#include "foundation/extensions/TransformExtensions.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace {

bool IsInAnyCollider(const SceneObject& container, Vec3 point) {
    return std::ranges::any_of(container.Children(), [&](const SceneObject* child) {
        const Collider* collider = child->Find<Collider>();
        return collider && collider->WorldBounds().Contains(point);
    });
}

} // namespace

void Tools::Replacing::Replace() {
    int number = 0;
    for (SceneObject* child : TransformExtensions::GetChilds(Node())) {
        SceneObject& copy = prefab.Instantiate(&Node());
        copy.SetPosition(child->Position());
        copy.SetRotation(child->Rotation());
        // The copy has taken the child's pose before the child goes under it.
        child->SetParent(&copy);
        copy.SetName("Cell-" + std::to_string(++number));
    }
}

void Tools::TransformsMatrixDistribution::Distribute() {
    const Vec3 start = startPoint->Position();
    Vec3 position = start;
    float placed = 0;
    for (SceneObject* child : objectsContainer->Children()) {
        child->SetPosition(position);
        position += horizontalOffset;
        // With rows of 3, the third child gives a remainder of 0, so the fourth starts a new row.
        // A row length of 0 gives NaN, which differs from 0, and all the children stay in one row.
        if (std::fmod(++placed, matrixSize.x) != 0) continue;
        position.x = start.x;
        position.z += verticalOffset.z;
    }
}

namespace Brackenwhistle::Game::Generation {

void GenerationPointsDistributor::WhenStarted() {
    excludingCollidersContainer->SetActive(false);
    restrictingCollidersContainer->SetActive(false);
}

void GenerationPointsDistributor::Distribute() {
    TransformExtensions::DestroyAllChilds(*pointsContainer, true);
    // A negative variation would turn the random range's bounds round.
    const Vec3 jitter = glm::abs(pointCoordVariation);
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const Vec3 local{Random::Range(-jitter.x, jitter.x) + offset.x * column, 0,
                             Random::Range(-jitter.z, jitter.z) + offset.z * row};
            const Vec3 point = pointsContainer->TransformPoint(local);
            // With no colliders under the restricting container, no point passes.
            if (IsInAnyCollider(*excludingCollidersContainer, point) ||
                !IsInAnyCollider(*restrictingCollidersContainer, point))
                continue;
            generationPointPrefab.Instantiate(pointsContainer).SetLocalPosition(local + origin);
        }
    }
}

} // namespace Brackenwhistle::Game::Generation
