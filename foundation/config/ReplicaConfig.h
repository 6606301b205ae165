/// What a prisoner says when he voices a need.
#pragma once

#include "player/dialogues/DialogueData.h"

// A flat record with one dialogue for each need, filled through Members. The fields are
// independent: nothing here makes one stand in for another that is empty.
class JsonMembers;

struct ReplicaConfig {
    DialogueData changeClothesReplica;
    DialogueData toiletReplica;
    DialogueData eatReplica;
    DialogueData acceptReplica;
    DialogueData releaseReplica;
    DialogueData barbellsReplica;
    DialogueData basketballReplica;
    DialogueData bookReplica;
    DialogueData guitarReplica;
    DialogueData healUpReplica;
    DialogueData horizontalBarsReplica;
    DialogueData punchingBagReplica;
    DialogueData cleanCellReplica;

    void Members(JsonMembers& member);
};
