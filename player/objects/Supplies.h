/// The carried objects that do nothing of their own. Prisoners and the hands tell them apart by class.
#pragma once

#include "player/objects/PickableObject.h"

NAMED_ENUM(MedicalType, StomachRelief, HeadacheRelief, PepperOintment, Ethanol);
NAMED_ENUM(ShampooType, Regular, Luxury);

class Bandages final : public PickableObject {};
class BoxingGloves final : public PickableObject {};
class DartBox final : public PickableObject {};
class Paper final : public PickableObject {};
class Razor final : public PickableObject {};
class TelephoneCard final : public PickableObject {};
class Towel final : public PickableObject {};

class Medical final : public PickableObject {
public:
    MedicalType medicalType = MedicalType::StomachRelief;

    MedicalType Type() const { return medicalType; }
};

class Shampoo final : public PickableObject {
public:
    ShampooType shampooType = ShampooType::Regular;
};

class ProductObject final : public PickableObject {
public:
    int price = 0;
};
