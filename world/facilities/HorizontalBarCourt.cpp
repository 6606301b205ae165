/*
 * Puts both kinds of bar into one free list.
 */
#include "world/facilities/HorizontalBarCourt.h"

void HorizontalBarCourt::WhenCreated() {
    _freeObjects.Reset(horizontalBars);
    for (SceneObject* bar : bars) _freeObjects.Give(bar);
}
