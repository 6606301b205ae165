/// Turns the sky, and can fade the scene from one time of day to another.
#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

class JsonMembers;

struct MaterialConfig {
    Material material;
    Color albedoColor;

    void Members(JsonMembers& member);
};

struct TimeOfDayConfig {
    std::string name;
    std::vector<MaterialConfig> materialConfigs;
    bool useCurrentTint = false;
    Color skyboxTint;
    bool useCurrentExposure = false;
    float skyboxExposure = 1;

    void Members(JsonMembers& member);
};

struct EnvironmentConfig {
    std::vector<TimeOfDayConfig> timeOfDayConfigs;
    bool animateRotation = false;
    /// Degrees a second.
    float rotationSpeed = 3;

    void Members(JsonMembers& member);
};

class EnvironmentController final : public Component {
public:
    const EnvironmentConfig* envConfig = nullptr;
    /// Of a fade, in seconds.
    float duration = 2;

    // These two do nothing while the object is inactive.
    void StartDay();
    void SetNextDayTime();

    void SetCurrent() { Apply(0); }
    void SetNext();
    void SetPrevious();

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;
    void Apply(int index);

    int _currentIndex = 0;
    Material _sky;
};
