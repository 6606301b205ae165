/// The kinds of object that a prisoner can ask the player for.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(ExpectedObject, None, Bandages, Gloves, Guitar, Eat, CleanUp, Clothes, Medicine, Book, BasketBall, Paper,
           Parcel, TelephoneCard, Razor, DartBox, Towel, Shampoo);
