/// Sounds when a finger or the mouse is released from its interface element.
#pragma once

#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Pointers.h"

class SFXGUITapAudioSource final : public SFXAudioSource, public IPointerHandler {
public:
    void OnPointerUp(const PointerEvent&) override { Play(); }
};
