/*
 * Picks the cure for a disease, HeadacheRelief for all but Stomach, and tells which medicines do
 * harm.
 */
#include "tasks/healup/DiseaseType.h"

#include "player/objects/Supplies.h"

MedicalType CureFor(DiseaseType disease) {
    return disease == DiseaseType::Stomach ? MedicalType::StomachRelief : MedicalType::HeadacheRelief;
}

bool IsHarmful(MedicalType medicine) {
    return medicine == MedicalType::PepperOintment || medicine == MedicalType::Ethanol;
}
