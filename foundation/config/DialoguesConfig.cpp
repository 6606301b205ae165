/*
 * Binds the dialogue records to the keys of their JSON asset. DialoguesConfig is the root: its
 * Members passes on the nested records, whose own Members list their fields in turn, down to
 * single DialogueData entries. The strings, not the field names, are what an asset has to match,
 * so a changed string must be changed in the asset too.
 */
#include "foundation/config/DialoguesConfig.h"

#include "platform/storage/JsonRecord.h"

void CleanCellDialoguesConfig::Members(JsonMembers& member) {
    member("replicaData", replicaData);
}

void ChangeClothesDialoguesConfig::Members(JsonMembers& member) {
    member("replicaData", replicaData);
}

void WaitingForAcceptDialoguesConfig::Members(JsonMembers& member) {
    member("acceptPrisonerDialogueData", acceptPrisonerDialogueData);
    // One level deeper than its neighbours: this field is a ChangeClothesDialoguesConfig, so the
    // asset holds an object with replicaData here.
    member("changeClothesDialogueData", changeClothesDialogueData);
    member("convoyPrisonerToYardDialogueData", convoyPrisonerToYardDialogueData);
}

void ToiletDialoguesConfig::Members(JsonMembers& member) {
    member("convoyToCellsDialogueData", convoyToCellsDialogueData);
    member("convoyToCellsReplicasDialogueData", convoyToCellsReplicasDialogueData);
    member("bringPaperDialogueData", bringPaperDialogueData);
    member("convoyToYardDialogueData", convoyToYardDialogueData);
}

void ReleaseDialoguesConfig::Members(JsonMembers& member) {
    member("acceptReleaseDialogueData", acceptReleaseDialogueData);
    member("transferDialogueData", transferDialogueData);
    member("collectClothesDialogueData", collectClothesDialogueData);
}

void DialoguesConfig::Members(JsonMembers& member) {
    member("defaultPrisonerReplica", defaultPrisonerReplica);
    member("waitingForAcceptDialoguesConfig", waitingForAcceptDialoguesConfig);
    member("cleanCellDialoguesConfig", cleanCellDialoguesConfig);
    member("changeClothesDialoguesConfig", changeClothesDialoguesConfig);
    // This key has Dialogue in the singular, unlike the other nested records, and the asset has to
    // follow it.
    member("toiletDialogueConfig", toiletDialogueConfig);
    member("getEatDialogueData", getEatDialogueData);
    member("releaseDialoguesConfig", releaseDialoguesConfig);
}
