/*
 * Turns the safe part of the screen into anchors, as fractions of its size, once `Stretch` has
 * zeroed offset and size delta.
 */
#include "platform/canvas/SafeArea.h"

#include "platform/application/Application.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Engine.h"

SafeArea::SafeArea() {
    Engine::Get<CanvasSystem>().Add(*this);
    Apply();
}

void SafeArea::Apply() {
    Rectangle().Stretch();
    Rectangle().SetAnchors(Screen::SafeArea().Min() / Screen::Size(), Screen::SafeArea().Max() / Screen::Size());
}
