/*
 * Fills a row of containers with pooled command views and runs the command whose view the player
 * picks. Each view on show is kept in _commands beside its command, which leads a click back to
 * its action and tells HideCommands what to return to the pool. ShowCommands only appends, so the
 * old row has to be hidden before a new one is shown.
 */
#include "ui/hud/GUICommandPanel.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "player/interaction/CommandData.h"
#include "player/interaction/IInteractableObject.h"
#include "ui/animators/GUIFadeAlphaAnimator.h"
#include "ui/hud/GUICommandView.h"

void GUICommandPanel::Init(GameObjectPool& pool) {
    _pool = pool;
    alphaAnimator->OnStateChanged += {this, &GUICommandPanel::OnVisibilityChanged};
}

void GUICommandPanel::OnVisibilityChanged(bool isVisible) {
    canvasGroup->SetBlocksTouches(isVisible);
    canvasGroup->SetInteractable(isVisible);
}

void GUICommandPanel::ShowCommands(const Commands& commands, PlayerInteractionType interactionType) {
    const bool isRegular = interactionType == PlayerInteractionType::Regular;
    const int slots = Count(commandContainers);
    for (int i = 0; i < std::min(Count(commands), slots); ++i) {
        auto& view = _pool->Get<GUICommandView>(prefab);
        // With 4 containers and 3 commands, a regular row fills 0, 1, 2 and a combat row 3, 2, 1;
        // the keys stay 1, 2, 3 in both.
        view.Node().SetParent(&commandContainers[isRegular ? i : slots - 1 - i]->Node(), KeepPose::Local);
        TransformExtensions::ResetLocal(view.Node());
        view.Init(*commands[i]);
        // In a fight the click is a blow.
        view.SetKey(i + 1, i == 0 && isRegular);
        if (auto* collecting = dynamic_cast<CollectResourcesCommandData*>(commands[i].get()))
            collecting->SetResourcesContainerTransform(&view.Rectangle());
        view.OnSelected += {this, &GUICommandPanel::OnCommandSelected};
        _commands.push_back({view, commands[i]});
    }
}

void GUICommandPanel::HideCommands() {
    for (const ShownCommand& shown : std::exchange(_commands, {})) {
        // The view will be reused, and a handler left on it would be added a second time.
        shown.view->OnSelected -= {this, &GUICommandPanel::OnCommandSelected};
        _pool->Pool(shown.view->Node());
    }
}

std::vector<GUICommandView*> GUICommandPanel::ShownViews() const {
    std::vector<GUICommandView*> views;
    for (const ShownCommand& shown : _commands) views.push_back(shown.view);
    return views;
}

void GUICommandPanel::OnCommandSelected(GUICommandView& view) {
    const int index = IndexOf(ShownViews(), &view);
    if (index < 0) return;
    // The action usually replaces the row.
    const Callback<> action = _commands[index].command->onExecute;
    // Running a copy keeps the callback alive even if HideCommands drops the entry it came from.
    action();
}
