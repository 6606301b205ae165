/*
 * Stores the keys and registers with the `PointerRouter`, which watches them.
 */
#include "platform/canvas/KeyShortcut.h"

#include "platform/canvas/PointerRouter.h"
#include "platform/core/Engine.h"

KeyShortcut::KeyShortcut(std::vector<Key> keys) : keys(std::move(keys)) {
    Engine::Get<PointerRouter>().Add(*this);
}
