/*
 * Keeps the hire as a stored number of days, where zero or less means that no cook is hired.
 */
#include "foundation/settings/CookDataProvider.h"

void CookDataProvider::RentCook(int rentDaysCount) {
    _storage.SetInt(CookAvailableDaysCountKey, rentDaysCount);
    OnCookAvailableChanged();
}

bool CookDataProvider::IsCookRented() const {
    return _storage.GetInt(CookAvailableDaysCountKey, 0) > 0;
}

void CookDataProvider::DecreaseCookAvailableDays() {
    _storage.AddInt(CookAvailableDaysCountKey, -1, 0);
}
