/// Makes the stand-in for a mesh that is seen from afar.
#pragma once

#include "platform/rendering/Mesh.h"

/// Collapses edges for as long as the surface, its rims and the borders between its colours stay within about
/// `tolerance` metres of where they were. Vertices that bend differently are never joined.
Mesh Coarsened(const Mesh& mesh, float tolerance);
