/*
 * Registers itself with its rectangle, where the walk over the canvases finds it.
 */
#include "platform/canvas/CanvasGroup.h"

#include <utility>

CanvasGroup::CanvasGroup() {
    Rectangle().group = this;
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(_alpha, Math::Clamp01(alpha)) != _alpha) Node().NoteTreeChange();
}
