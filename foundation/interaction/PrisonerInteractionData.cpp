/*
 * Makes the records for each kind of request. The braces fill the fields in the order of their
 * declaration, so reordering the struct means changing these calls too.
 */
#include "foundation/interaction/PrisonerInteractionData.h"

#include "platform/core/Make.h"

std::shared_ptr<PrisonerInteractionData> PrisonerInteractionData::DataForExpectedObject(
    const DialogueData* dialogueData, ExpectedObject expectedObject) {
    // No task goes with an expected object, so that field is null.
    return Make<PrisonerInteractionData>(
        PrisonerInteractionData{InteractionType::ExpectedObject, dialogueData, expectedObject, nullptr});
}

std::shared_ptr<PrisonerInteractionData> PrisonerInteractionData::DataForRequiredAction(
    const DialogueData* dialogueData) {
    // A required action is a `Task` record with a null task, so whoever reads that kind must allow
    // for null.
    return DataForTask(dialogueData, nullptr);
}

std::shared_ptr<PrisonerInteractionData> PrisonerInteractionData::DataForTask(const DialogueData* dialogueData,
                                                                              Ref<PrisonTask> task) {
    return Make<PrisonerInteractionData>(
        PrisonerInteractionData{InteractionType::Task, dialogueData, ExpectedObject::None, task});
}
