/// The open serving windows: the player's always, the cook's while he works.
#pragma once

#include "world/kitchen/KitchenWindow.h"

class KitchenWindowsController final : public Component {
public:
    Required<KitchenWindow> playerWindows{"playerWindows"};
    Required<KitchenWindow> cookWindow{"cookWindow"};
    Required<SceneObject> cookCounter{"cookCounter"};
    /// Covers the cook's counter while he does not work.
    Required<SceneObject> grille{"grille"};

    /// A window has become free, or the cook's has opened.
    Event<KitchenWindow&> OnTargetFree;
    Event<KitchenWindow&> OnCookWindowDeactivated;

    const std::vector<KitchenWindow*>& KitchenWindows() const { return _kitchenWindows; }
    /// The player's if both are free; null if none is.
    KitchenWindow* GetFreeKitchenWindow() const;
    /// Only on a change.
    void SetCookWindowActive(bool isActive);

protected:
    void WhenCreated() override { OpenWindow(*playerWindows); }

private:
    void OpenWindow(KitchenWindow& window);
    void OnBusyStateChanged(KitchenWindow& window, bool isBusy);

    std::vector<KitchenWindow*> _kitchenWindows;
};
