/// Shows one of the chief's steps by itself, to judge its texts and its typing.
#pragma once

#include "platform/scene/Component.h"
#include "ui/tutorial/GUIChiefTutorialView.h"

namespace Prototypes::Chief_Tutorial_View {

class ProtTestChiefTutorialView final : public Component {
public:
    Required<GUIChiefTutorialView> view{"view"};
    const ChiefTutorialStepConfig* step = nullptr;

    void ShowTestStep() { view->ShowChiefTutorialStepConfig(*step, {}); }
    void HideTestStep() { view->Hide(); }
};

} // namespace Prototypes::Chief_Tutorial_View
