/*
 * Keeps the tree of objects and decides when components' hooks run. `Refresh` creates and enables
 * components and queues the unstarted, which `Update` starts before it walks an update list.
 * Destruction is put off: `Doom` queues, and `EndFrame` gathers the doomed subtrees, runs their
 * last hooks and deletes them. The update lists hold raw pointers, so `Delete` takes destroyed
 * components out before it frees them.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

namespace {

bool IsWithinDoomed(const SceneObject* object) {
    // `Doom` flags the object alone, not its children, so the parents have to be asked too.
    return object && (object->IsDoomed() || IsWithinDoomed(object->Parent()));
}

} // namespace

SceneObject& SceneGraph::Shelf() {
    if (!_shelf) {
        _shelf = new SceneObject("Templates");
        _shelf->_isActiveSelf = _shelf->_isActive = false;
    }
    return *_shelf;
}

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->_parent = parent;
    object->_isActive = !parent || parent->_isActive;
    object->Siblings().push_back(object);
    if (parent) parent->NoteTreeChange();
    return *object;
}

void SceneGraph::Build(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        if (--_buildDepth == 0) _underConstruction.clear();
        throw;
    }
    if (--_buildDepth > 0) return;

    // Taken out first, since a hook may start another build that fills the list anew. The whole
    // batch is released and checked before the first hook runs, so a hook that activates another
    // of them is not ignored by `Refresh`.
    const std::vector<Ref<Component>> built = std::exchange(_underConstruction, {});
    for (Component* component : built) {
        component->_isUnderConstruction = false;
        ReportUnsetFields(*component);
    }
    for (Component* component : built) Refresh(*component);
}

void SceneGraph::ReportUnsetFields(Component& component) {
    for (const RequiredField* field : std::exchange(component._uncheckedFields, {})) {
        if (field->IsSet()) continue;
        Log::Error("Required field {}.{} is not set on \"{}\"", TypeName(typeid(component)), field->FieldName(),
                   component.Node().Path());
    }
}

void SceneGraph::Adopt(Component& component) {
    if (_buildDepth > 0) return _underConstruction.push_back(component);
    component._isUnderConstruction = false;
    Refresh(component);
}

void SceneGraph::Refresh(Component& component) {
    if (component._isUnderConstruction || component._isDestroyed) return;
    if (!component._isCreated && component._node->_isActive) {
        component._isCreated = true;
        Engine::Guard([&] { component.WhenCreated(); });
    }

    // Worked out after `WhenCreated`, which may itself have switched the component or its object
    // off. For a new component with `_isEnabled` false on an active object, both sides below are
    // false, so creation is the one hook that runs.
    const bool shouldRun = component._isEnabled && component._node->_isActive;
    if (shouldRun == component._isRunning) return;
    // Written before the hook runs, so a `Refresh` from inside the hook sees the new state and
    // does not run it again.
    component._isRunning = shouldRun;
    if (shouldRun && !component._isStarted) _unstarted.push_back(component);
    Engine::Guard([&] { shouldRun ? component.WhenEnabled() : component.WhenDisabled(); });
}

void SceneGraph::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& changed) {
    const bool isActive = object._isActiveSelf && (!object._parent || object._parent->_isActive);
    if (isActive == object._isActive) return;
    object._isActive = isActive;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (SceneObject* child : object._children) UpdateActiveFlags(*child, changed);
}

void SceneGraph::RefreshActivity(SceneObject& root) {
    // The flags of the whole subtree are settled before the first hook. `Refresh` reads them
    // afresh, so if a hook switches something back, the later calls act on the present state.
    std::vector<Component*> changed;
    UpdateActiveFlags(root, changed);
    for (Component* component : changed) Refresh(*component);
}

void SceneGraph::TellHierarchyChanged(SceneObject& root) {
    for (Component* component : root.FindAllInChildren<Component>(Search::IncludeInactive)) {
        if (component->_isCreated && !component->_isDestroyed) component->WhenHierarchyChanged();
    }
}

void SceneGraph::TellPaused(bool paused) {
    TellRunning(&Component::WhenApplicationPaused, paused);
}

void SceneGraph::TellFocused(bool focused) {
    TellRunning(&Component::WhenApplicationFocused, focused);
}

void SceneGraph::TellRunning(void (Component::*hook)(bool), bool value) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->_isRunning) Engine::Guard([&] { (component->*hook)(value); });
    }
}

void SceneGraph::StartNewComponents() {
    // A start hook may enable further components, which land in the emptied list and are started
    // in the next round.
    while (!_unstarted.empty()) {
        for (Component* component : std::exchange(_unstarted, {})) {
            // A component disabled before its start is dropped; `Refresh` queues it again when it
            // next runs. One switched off and on meanwhile may be queued twice, and `_isStarted`
            // stops the second start.
            if (!component || !component->_isRunning || component->_isStarted) continue;
            if (IsWithinDoomed(component->_node)) continue;
            component->_isStarted = true;
            for (std::vector<Component*>& list : _updated) list.push_back(component);
            Engine::Guard([&] { component->WhenStarted(); });
        }
    }
}

void SceneGraph::Update(UpdateKind kind, float deltaTime) {
    constexpr void (Component::*hooks[])(float) = {&Component::EachFrame, &Component::AfterUpdates,
                                                   &Component::EachPhysicsStep};
    // Starting adds to the update lists, so it has to be over before the loop below walks one of
    // them.
    StartNewComponents();
    bool hasLeavers = false;
    for (Component* component : _updated[kind]) {
        if (!component->_isRunning) continue;
        Engine::Guard([&] { std::invoke(hooks[kind], component, deltaTime); });
        hasLeavers |= !component->_wantsUpdate[kind];
    }
    if (hasLeavers) std::erase_if(_updated[kind], [kind](Component* item) { return !item->_wantsUpdate[kind]; });
}

void SceneGraph::Doom(SceneObject& object) {
    if (std::exchange(object._isDoomed, true)) return;
    object.NoteTreeChange();
    _doomedObjects.push_back(object);
}

void SceneGraph::EndFrame() {
    std::erase_if(_timedDooms, [this](const TimedDoom& timed) {
        if (timed.object && timed.gameTime <= Time::Now()) Doom(*timed.object);
        return !timed.object;
    });
    // Runs at least once, so `onSweep` is raised even in a frame with nothing doomed. It repeats
    // because destructors and sweep handlers may doom more.
    do {
        Delete(RetireDoomed());
    } while (!_doomedObjects.empty() || !_doomedComponents.empty());
}

void SceneGraph::Unload(Kept kept) {
    Dying dying;
    for (SceneObject* object : _topLevel) {
        if (!object->_isKept || kept == Kept::Destroy) Gather(*object, dying);
    }
    if (_shelf) Gather(*std::exchange(_shelf, nullptr), dying);
    Delete(dying);
}

void SceneGraph::Gather(SceneObject& object, Dying& dying) {
    object._isDoomed = true;
    // Listed once however often it is gathered, but its children are walked again each time, which
    // finds those added since.
    if (!std::exchange(object._isDying, true)) dying.objects.push_back(&object);
    for (Component* component : object._components) Gather(*component, dying);
    for (SceneObject* child : object._children) Gather(*child, dying);
}

void SceneGraph::Gather(Component& component, Dying& dying) {
    if (!std::exchange(component._isDestroyed, true)) dying.components.push_back(&component);
}

void SceneGraph::RunLastHooks(Component& component) {
    if (std::exchange(component._isRunning, false)) Engine::Guard([&] { component.WhenDisabled(); });
    if (component._isCreated) Engine::Guard([&] { component.WhenDestroyed(); });
}

SceneGraph::Dying SceneGraph::RetireDoomed() {
    Dying dying;
    // A hook may doom more, or give a dying object new children, so gather until nothing is added.
    for (std::size_t retired = 0;;) {
        // Walks a copy, because `Gather` may append to `dying.objects`.
        for (SceneObject* object : std::vector(dying.objects)) Gather(*object, dying);
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (object) Gather(*object, dying);
        }
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component) Gather(*component, dying);
        }
        // Suppose two components are gathered: their hooks run and `retired` becomes 2. If a hook
        // dooms a third, the next round finds 3 and runs its hooks; the round after finds 3 again
        // and returns.
        if (retired == dying.components.size()) return dying;
        while (retired < dying.components.size()) RunLastHooks(*dying.components[retired++]);
    }
}

void SceneGraph::Delete(const Dying& dying) {
    Graveyard::BeginCollection();
    for (Component* component : dying.components) {
        Graveyard::MarkGone(*component);
        RemoveFirst(component->_node->_components, component);
        component->_node->NoteTreeChange();
    }
    for (SceneObject* object : dying.objects) {
        Graveyard::MarkGone(*object);
        if (object->_parent && !object->_parent->_isDying) object->_parent->NoteTreeChange();
        // Just the top of a dying subtree has to leave a list that lives on; deeper objects go
        // with their parent's list.
        if (!object->_parent || !object->_parent->_isDying) RemoveFirst(object->Siblings(), object);
    }
    if (!dying.components.empty()) {
        for (auto& list : _updated) std::erase_if(list, [](Component* item) { return item->_isDestroyed; });
    }
    // Components go before objects, so `_node` still exists while their destructors run.
    for (Component* component : dying.components) delete component;
    for (SceneObject* object : dying.objects) delete object;
    do {
        onSweep();
    } while (Graveyard::DeleteWaiting());
    Graveyard::EndCollection();
}
