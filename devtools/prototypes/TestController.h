/// Holds what a hand-made trial of the task card needs.
#pragma once

#include "platform/scene/Component.h"

class GUITaskPanel;

namespace Test_Assets::Components::GUI_Task_Panel {

class TestController final : public Component {
public:
    Ref<GUITaskPanel> taskPanel;
};

} // namespace Test_Assets::Components::GUI_Task_Panel
