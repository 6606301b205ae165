/// Says when a rehabilitation has been earned.
#pragma once

#include "platform/core/Event.h"

class IGenerationHandler {
public:
    Event<> OnCanGenerate;

    virtual ~IGenerationHandler() = default;
};
