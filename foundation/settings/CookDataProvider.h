/// For how many days the kitchen's cook is hired.
#pragma once

#include "foundation/settings/KeyValueStorage.h"
#include "platform/core/Event.h"

class CookDataProvider final : public Object {
public:
    static constexpr const char* CookAvailableDaysCountKey = "CookAvailableDaysCount";

    Event<> OnCookAvailableChanged;

    /// Replaces the days that were left.
    void RentCook(int rentDaysCount);
    bool IsCookRented() const;
    void DecreaseCookAvailableDays();

private:
    KeyValueStorage _storage;
};
