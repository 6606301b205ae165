/*
 * Resolves names to plain text first, then hands that text to the base label's `With`.
 */
#include "foundation/extensions/LocalizedStringExtensions.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/records/GameData.h"
#include "world/rooms/PrisonRoom.h"

namespace LocalizedStringExtensions {

LocalizedString WithPrisonerName(const LocalizedString& baseLabel, const Prisoner& prisoner) {
    return baseLabel.With(prisoner.Data().name.Resolve());
}

LocalizedString WithPrisonerNames(const LocalizedString& baseLabel, const std::vector<Ref<Prisoner>>& prisoners) {
    std::string names;
    for (const Prisoner* prisoner : prisoners) {
        // The separator goes in only once there is text before it, so a null leaves no stray
        // comma: Ann, null, Bob gives "Ann, Bob".
        if (prisoner) names += (names.empty() ? "" : ", ") + prisoner->Data().name.Resolve();
    }
    // With no prisoners, or only null ones, this passes an empty string.
    return baseLabel.With(names);
}

LocalizedString WithRoomName(const LocalizedString& baseLabel, const PrisonRoom& room) {
    return baseLabel.With(room.roomName.Resolve());
}

} // namespace LocalizedStringExtensions
