/// A prisoner's wish in the yard: the activity, the object he asks for and the line he says.
#pragma once

#include "platform/core/NamedEnum.h"

enum class ExpectedObject;
struct DialogueData;

NAMED_ENUM(ActionTaskType, Read, PlayGuitar, HorizontalBars, Barbells, Boxing, Basketball, Parcel, CallOnPhone, Darts);

struct ActionTaskData {
    ActionTaskType type{};
    ExpectedObject expectedObject{};
    const DialogueData* dialogueData = nullptr;
};
