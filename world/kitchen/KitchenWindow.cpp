/*
 * A busy window refuses a second prisoner and a free one ignores Clear, so each busy event marks a
 * real change.
 */
#include "world/kitchen/KitchenWindow.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Log.h"

void KitchenWindow::Assign(Prisoner& prisoner) {
    if (IsBusy()) return Log::Warning("QueueTarget '{}' already assigned.", Node().Name());
    _assignedPrisoner = prisoner;
    OnBusyStateChanged(*this, true);
}

void KitchenWindow::Clear() {
    if (!IsBusy()) return;
    _assignedPrisoner = nullptr;
    // The prisoner is dropped first, so listeners to either event find the window already free.
    SetTask(nullptr);
    OnBusyStateChanged(*this, false);
}

void KitchenWindow::SetTask(std::shared_ptr<FoodTaskData> taskData) {
    _taskData = taskData;
    OnTaskUpdated(*this, taskData);
}
