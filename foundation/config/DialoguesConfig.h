/// The prisoners' lines for each situation of the prison day.
#pragma once

#include "player/dialogues/DialogueData.h"

// Plain records that nest into one tree, with DialoguesConfig at its root and a struct for each
// situation that groups lines of its own. Each struct's Members names its fields to the JSON
// reader, so a new field must be added there as well before an asset can set it. A forward
// declaration of the reader is enough, as it is only passed by reference.
class JsonMembers;

struct CleanCellDialoguesConfig {
    DialogueData replicaData;

    void Members(JsonMembers& member);
};

struct ChangeClothesDialoguesConfig {
    DialogueData replicaData;

    void Members(JsonMembers& member);
};

struct WaitingForAcceptDialoguesConfig {
    DialogueData acceptPrisonerDialogueData;
    // The same type as DialoguesConfig::changeClothesDialoguesConfig, but a separate value, so the
    // two can hold different lines.
    ChangeClothesDialoguesConfig changeClothesDialogueData;
    DialogueData convoyPrisonerToYardDialogueData;

    void Members(JsonMembers& member);
};

struct ToiletDialoguesConfig {
    DialogueData convoyToCellsDialogueData;
    DialogueData convoyToCellsReplicasDialogueData;
    DialogueData bringPaperDialogueData;
    DialogueData convoyToYardDialogueData;

    void Members(JsonMembers& member);
};

struct ReleaseDialoguesConfig {
    DialogueData acceptReleaseDialogueData;
    DialogueData transferDialogueData;
    DialogueData collectClothesDialogueData;

    void Members(JsonMembers& member);
};

struct DialoguesConfig {
    DialogueData defaultPrisonerReplica;
    WaitingForAcceptDialoguesConfig waitingForAcceptDialoguesConfig;
    CleanCellDialoguesConfig cleanCellDialoguesConfig;
    ChangeClothesDialoguesConfig changeClothesDialoguesConfig;
    ToiletDialoguesConfig toiletDialogueConfig;
    DialogueData getEatDialogueData;
    ReleaseDialoguesConfig releaseDialoguesConfig;

    void Members(JsonMembers& member);
};
