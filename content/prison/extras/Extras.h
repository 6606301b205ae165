/// What advertisements unlock around the prison.
#pragma once

namespace Content {

struct PrisonParts;

void AddStatues(PrisonParts& prison);
void AddIncomeObjects(PrisonParts& prison);
void AddMoneyPlaces(PrisonParts& prison);

} // namespace Content
