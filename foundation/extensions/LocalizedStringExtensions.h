/// Texts with a name filled in. The name is resolved at once, and does not follow a later change of language.
#pragma once

#include <vector>

#include "platform/text/LocalizedString.h"

class PrisonRoom;
class Prisoner;

namespace LocalizedStringExtensions {

LocalizedString WithPrisonerName(const LocalizedString& baseLabel, const Prisoner& prisoner);
/// Joined with ", ".
LocalizedString WithPrisonerNames(const LocalizedString& baseLabel, const std::vector<Ref<Prisoner>>& prisoners);
LocalizedString WithRoomName(const LocalizedString& baseLabel, const PrisonRoom& room);

} // namespace LocalizedStringExtensions
