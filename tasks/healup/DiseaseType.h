/// What can ail a prisoner, and what cures it.
#pragma once

enum class MedicalType;

enum class DiseaseType { Stomach, Head };

MedicalType CureFor(DiseaseType disease);
/// Whatever ails him.
bool IsHarmful(MedicalType medicine);
