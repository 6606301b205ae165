/*
 * Keeps the list of open windows and passes on their becoming free. A window is listed and
 * observed together, so a closed one is neither offered nor reported.
 */
#include "world/kitchen/KitchenWindowsController.h"

#include "platform/core/Lists.h"

KitchenWindow* KitchenWindowsController::GetFreeKitchenWindow() const {
    const auto free = std::ranges::find(_kitchenWindows, false, &KitchenWindow::IsBusy);
    return free == _kitchenWindows.end() ? nullptr : *free;
}

void KitchenWindowsController::SetCookWindowActive(bool isActive) {
    if (isActive) {
        OpenWindow(*cookWindow);
        // Announced after the window is listed, so a listener that looks for a free window can
        // find it.
        OnTargetFree(*cookWindow);
    } else {
        RemoveFirst(_kitchenWindows, cookWindow.Get());
        cookWindow->OnBusyStateChanged -= {this, &KitchenWindowsController::OnBusyStateChanged};
        // The subscription is already gone, so a listener that clears the window here does not
        // cause it to be reported as free.
        OnCookWindowDeactivated(*cookWindow);
    }
    cookCounter->SetActive(isActive);
    grille->SetActive(!isActive);
}

void KitchenWindowsController::OpenWindow(KitchenWindow& window) {
    _kitchenWindows.push_back(&window);
    window.OnBusyStateChanged += {this, &KitchenWindowsController::OnBusyStateChanged};
}

void KitchenWindowsController::OnBusyStateChanged(KitchenWindow& window, bool isBusy) {
    if (!isBusy) OnTargetFree(window);
}
