/// A tray goes back to the pool, but in the canteen it is left to the tray stack.
#pragma once

#include "world/collection/PoolableCollectableObject.h"

class TrayCollectableObject final : public PoolableCollectableObject {
protected:
    bool IsLeftLying() const override;
};
