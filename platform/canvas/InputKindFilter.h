/// Keeps its object active only with one kind of input: a key's name on a button, the joystick.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

class InputKindFilter final : public Component {
public:
    explicit InputKindFilter(InputKind shownWith);

private:
    void Apply();

    InputKind _shownWith;
};
