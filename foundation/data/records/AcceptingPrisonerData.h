/// A candidate shown at admission. It is never saved, and is told from another by its address: share it.
#pragma once

#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

struct AcceptingPrisonerData {
    LocalizedString name;
    Sprite icon;
};
