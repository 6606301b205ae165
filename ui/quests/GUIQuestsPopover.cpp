/*
 * Shows one pooled row for each title, giving back the old rows before taking new ones.
 */
#include "ui/quests/GUIQuestsPopover.h"

#include <utility>

#include "platform/canvas/Label.h"

void GUIQuestView::SetData(LocalizedString title) {
    label->SetText(std::move(title));
}

void GUIQuestsPopover::SetData(const std::vector<LocalizedString>& titles) {
    Clear();
    for (const LocalizedString& title : titles) {
        auto& view = _pool->Get<GUIQuestView>(viewPrefab);
        view.SetData(title);
        view.Node().SetParent(container, KeepPose::Local);
        // A reused row may still hold an old place under the container; moving each to the end
        // keeps the order of the titles.
        view.Node().SetAsLastSibling();
        _views.push_back(&view);
    }
}

void GUIQuestsPopover::Clear() {
    for (GUIQuestView* view : std::exchange(_views, {})) _pool->Pool(view->Node());
}
