/// The saved tickets and the saved queues of prisoners and rooms.
#pragma once

#include "needs/rehabilitation/RehabilitationController.h"

class DataProvider;
class PrisonersGenerator;

class RehabilitationDataProvider final : public IRehabilitationDataProvider {
public:
    RehabilitationDataProvider(DataProvider& dataProvider, PrisonersGenerator& prisonersGenerator)
        : _dataProvider(dataProvider), _prisonersGenerator(prisonersGenerator) {}

    bool CanGenerate() const override;
    std::vector<int> GetRehabilitationUnitsId(int count) const override;
    /// Those who are accepted and below the maximum score.
    void AddUnitsToRehabilitation() override;
    int GetCurrentRehabilitationObjectId() const override;
    std::vector<int> GetRehabilitationObjectsId() const override;
    void OnRehabilitationCompleted(const std::vector<int>& unitsId) override;

private:
    DataProvider& _dataProvider;
    PrisonersGenerator& _prisonersGenerator;
};
