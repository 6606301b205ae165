/// The looks of the workshop's machines, measured from where the worker stands.
#pragma once

#include "platform/math/Math.h"

class MeshBuilder;
enum class FactoryType;

namespace Content {

struct MachineModel {
    void (*body)(MeshBuilder&);
    /// The part that its clips move, modelled around `toolPivot`.
    void (*tool)(MeshBuilder&);
    Vec3 toolPivot;
    const char* clips;
};

MachineModel MachineModelOf(FactoryType type);

} // namespace Content
