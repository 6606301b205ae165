/*
 * Ties each field of the record to the JSON key of the same name. A field left out of this list
 * would keep its default, and an asset that named it would be refused for an unknown member.
 */
#include "foundation/config/ReplicaConfig.h"

#include "platform/storage/JsonRecord.h"

void ReplicaConfig::Members(JsonMembers& member) {
    member("changeClothesReplica", changeClothesReplica);
    member("toiletReplica", toiletReplica);
    member("eatReplica", eatReplica);
    member("acceptReplica", acceptReplica);
    member("releaseReplica", releaseReplica);
    member("barbellsReplica", barbellsReplica);
    member("basketballReplica", basketballReplica);
    member("bookReplica", bookReplica);
    member("guitarReplica", guitarReplica);
    member("healUpReplica", healUpReplica);
    member("horizontalBarsReplica", horizontalBarsReplica);
    member("punchingBagReplica", punchingBagReplica);
    member("cleanCellReplica", cleanCellReplica);
}
