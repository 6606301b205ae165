/// Lists the titles of the running quests.
#pragma once

#include <vector>

#include "foundation/patterns/GameObjectPool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "ui/GUIPopover.h"

class Label;

// The two overrides only switch the node on and off. The old title stays on the label until
// `SetData` replaces it.
class GUIQuestView final : public Component, public IPoolableObject {
public:
    Required<Label> label{"label"};

    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }
    void SetData(LocalizedString title);
};

class GUIQuestsPopover final : public UI::GUIPopover {
public:
    /// A `GUIQuestView`.
    Template viewPrefab;
    Required<SceneObject> container{"container"};

    using GUIPopover::Init;
    // Must come before `SetData` is given any titles. The pool is not owned, and must outlive its
    // use here.
    void Init(GameObjectPool& pool) { _pool = &pool; }
    void SetData(const std::vector<LocalizedString>& titles);
    void Clear();

private:
    GameObjectPool* _pool = nullptr;
    // Rows on loan from the pool, which `Clear` hands back.
    std::vector<GUIQuestView*> _views;
};
