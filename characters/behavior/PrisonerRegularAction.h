/// What a prisoner can be told to do, and what can interrupt it.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(PrisonerRegularAction, Idle, ChillingInContext, AcceptToPrison, Sleeping, SleepingInstantly, CleanCell,
           ChangeClothes, StomachHealUp, PrepareForDuel, WatchingFight, WantsToToilet, Eat, Release,
           TransitFromCellToYard, TransitFromYardToCell, TransitFormKitchenToYard, SendParcel, Work,
           TransitFormWorkshopToYard, Pee, HeadHealUp, Shave, Game, Film, Shower);

/// Queued actions run only under `Regular`.
NAMED_ENUM(PrisonerBehavior, Regular, Combat, Dialogue);
