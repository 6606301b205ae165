#include "platform/canvas/CanvasGroup.h"

CanvasGroup::CanvasGroup() {
    Rectangle().group = this;
}
