/*
 * Binds the fields of a dialogue step and its options to JSON names, and picks the partner's line.
 * An option can hold a further step, so one record can describe a branching talk.
 */
#include "player/dialogues/DialogueData.h"

#include "foundation/config/prisoners/ActionTaskData.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/storage/JsonRecord.h"

void DialogueOption::Members(JsonMembers& member) {
    member("text", text);
    member("result", result);
    member("dialogueData", dialogueData);
    member("action", action);
    member("actionTaskType", actionTaskType);
    member("isActionTaskType", isActionTaskType);
}

LocalizedString DialogueData::GetReplica() const {
    // A random line is drawn afresh on each call, so two calls may differ.
    return isReplicaRandomFromArray ? prisonerReplicas.at(Random::Range(0, Count(prisonerReplicas))) : prisonerReplica;
}

void DialogueData::Members(JsonMembers& member) {
    member("isReplicaRandomFromArray", isReplicaRandomFromArray);
    member("prisonerReplicas", prisonerReplicas);
    // Comes after both fields are read, because it compares them; an empty list is accepted while
    // the flag is off.
    member.Check("prisonerReplicas", !isReplicaRandomFromArray || !prisonerReplicas.empty(), "must not be empty");
    member("prisonerReplica", prisonerReplica);
    member("options", options);
    member("showClose", showClose);
}
