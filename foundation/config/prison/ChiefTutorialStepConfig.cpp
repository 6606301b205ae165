/*
 * Reads the texts of one step, and accepts an empty list.
 */
#include "foundation/config/prison/ChiefTutorialStepConfig.h"

#include "platform/storage/JsonRecord.h"

void ChiefTutorialStepConfig::Members(JsonMembers& member) {
    member("stepTexts", stepTexts);
}
