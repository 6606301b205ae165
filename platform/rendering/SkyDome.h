/// The sky's model, to be drawn around the eye behind everything else.
#pragma once

#include "platform/rendering/Mesh.h"

Mesh BuildSkyDome();
