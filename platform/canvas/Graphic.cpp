/*
 * Registers a graphic with its rectangle, replacing one registered there before.
 */
#include "platform/canvas/Graphic.h"

Graphic::Graphic() {
    Rectangle().graphic = this;
}
