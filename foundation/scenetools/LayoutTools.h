/// Operations that lay many objects out in a development scene.
#pragma once

#include "platform/scene/Template.h"

namespace Tools {

class Replacing final : public Component {
public:
    Template prefab;

    /// Wraps each child of its object in a copy of the template: "Cell-1", "Cell-2" and so on.
    void Replace();
};

class TransformsMatrixDistribution final : public Component {
public:
    Required<SceneObject> startPoint{"startPoint"};
    Vec3 verticalOffset{1};
    Vec3 horizontalOffset{1};
    Required<SceneObject> objectsContainer{"objectsContainer"};
    /// x is the length of a row.
    Vec2 matrixSize{0};

    /// Sets the container's children in rows.
    void Distribute();
};

} // namespace Tools

namespace Brackenwhistle::Game::Generation {

class GenerationPointsDistributor final : public Component {
public:
    Template generationPointPrefab;
    int width = 20;
    int height = 20;
    Vec3 origin{0};
    Vec3 offset{0};
    Vec3 pointCoordVariation{0};
    Required<SceneObject> pointsContainer{"pointsContainer"};
    Required<SceneObject> excludingCollidersContainer{"excludingCollidersContainer"};
    Required<SceneObject> restrictingCollidersContainer{"restrictingCollidersContainer"};

    /// Replaces the points with a jittered grid: inside a restricting collider's box, and in no excluding one's.
    void Distribute();

private:
    void WhenStarted() override;
};

} // namespace Brackenwhistle::Game::Generation
