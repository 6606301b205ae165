/// Marks an object as something that can be bought, and passes its built state on to it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class DataProvider;
class IPurchasablePrisonObjectHandler;
class PrisonController;
struct BuildingConfig;

/// It needs an `IPurchasablePrisonObjectHandler` on its object.
class Building final : public Component {
public:
    const BuildingConfig* config = nullptr;
    /// Where its pin floats.
    Required<SceneObject> buildTokenTransform{"buildTokenTransform"};
    /// The build camera's pose.
    Required<SceneObject> cameraTransform{"cameraTransform"};

    const BuildingConfig& Config() const { return *config; }
    SceneObject& BuildTokenTransform() const { return *buildTokenTransform; }
    SceneObject& CameraTransform() const { return *cameraTransform; }

    void Init(DataProvider& dataProvider, PrisonController& prisonController);
    void SetBuilt(bool isBuilt, bool isAnimated);
    /// It then no longer names a required level.
    void SetAsCurrentLevelBuilding();

private:
    void ShowAsLocked(std::string requiredLevel);

    IPurchasablePrisonObjectHandler* _handler = nullptr;
    DataProvider* _dataProvider = nullptr;
    PrisonController* _prisonController = nullptr;
};
