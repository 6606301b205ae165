/// Sets up every door of the scene.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Door;

class DoorContainer final : public Component {
public:
    std::vector<Door*> doors;

    void Init();
};
