/// The kinds of need that a prisoner can have.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(NeedsTypes, LeftCell, CleanUp, Clothes, Toilet, TransitFromCellToYard, TransitFromYardToCell,
           TransitFormKitchenToYard, StomachHealUp, Book, Guitar, Barbells, PunchingBag, Bars, BasketBall, Eat, Release,
           WaitingForRelease, WantSendParcel, SendParcel, WaitingParcel, Rest, SoloLeftCell, CallOnPhone,
           TransitFromWorkshopToYard, ToiletPee, HeadHealUp, Shave, Game, Film, Darts, Transit, Shower, None);

/// The need that a unit is serving. Having none is an empty optional, not `NeedsTypes::None`.
struct PrisonerNeed {
    explicit PrisonerNeed(NeedsTypes type) : needType(type) {}
    bool operator==(const PrisonerNeed&) const = default;

    NeedsTypes needType;
};
