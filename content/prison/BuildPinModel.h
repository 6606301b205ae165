/// The pin that floats over what can be built.
#pragma once

#include "platform/scene/Template.h"

namespace Content {

Template DefineBuildPin();

} // namespace Content
