/// What a prisoner asks of the player just now.
#pragma once

#include <memory>

#include "characters/interaction/ExpectedObject.h"
#include "platform/core/Ref.h"

class PrisonTask;
struct DialogueData;

struct PrisonerInteractionData {
    enum class InteractionType { Task, ExpectedObject };

    InteractionType interType = InteractionType::Task;
    /// The line he says when spoken to, or none. It belongs to a configuration.
    const DialogueData* dialogueData = nullptr;
    ExpectedObject expectedObject = ExpectedObject::None;
    Ref<PrisonTask> task;

    static std::shared_ptr<PrisonerInteractionData> DataForExpectedObject(const DialogueData* dialogueData,
                                                                          ExpectedObject expectedObject);
    static std::shared_ptr<PrisonerInteractionData> DataForRequiredAction(const DialogueData* dialogueData);
    static std::shared_ptr<PrisonerInteractionData> DataForTask(const DialogueData* dialogueData, Ref<PrisonTask> task);
};
