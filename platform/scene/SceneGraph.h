/// Owns the scene's objects and runs their components' hooks. Only the platform uses it; the game sees `Scene`.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Make.h"
#include "platform/scene/Component.h"

class SceneGraph {
public:
    enum UpdateKind { EachFrame, AfterUpdates, EachPhysicsStep };
    enum class Kept { Spare, Destroy };

    /// Raised whenever objects may have gone, for the systems that hold things on their behalf.
    Event<> onSweep;

    std::vector<SceneObject*>& TopLevel() { return _topLevel; }
    /// An inactive object outside the scene, whose children go when the scene does.
    SceneObject& Shelf();
    SceneObject& Create(std::string name, SceneObject* parent);

    void Build(const std::function<void()>& build);
    void Adopt(Component& component);
    /// Runs whichever of the creation, enabling and disabling hooks is due.
    void Refresh(Component& component);
    /// Works out who is active below `root`, and runs the hooks that follow from it.
    void RefreshActivity(SceneObject& root);
    void TellHierarchyChanged(SceneObject& root);
    void TellPaused(bool paused);
    void TellFocused(bool focused);

    void StartNewComponents();
    void Update(UpdateKind kind, float deltaTime);

    void Doom(SceneObject& object);
    void Doom(Component& component) { _doomedComponents.push_back(component); }
    void DoomAt(SceneObject& object, double gameTime) { _timedDooms.push_back({object, gameTime}); }
    void EndFrame();
    /// Destroys the scene at once and runs no hooks.
    void Unload(Kept kept);

private:
    struct TimedDoom {
        Ref<SceneObject> object;
        double gameTime;
    };

    struct Dying {
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
    };

    static void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& changed);
    static void ReportUnsetFields(Component& component);
    static void Gather(SceneObject& object, Dying& dying);
    static void Gather(Component& component, Dying& dying);
    static void RunLastHooks(Component& component);
    void TellRunning(void (Component::*hook)(bool), bool value);
    Dying RetireDoomed();
    void Delete(const Dying& dying);

    std::vector<SceneObject*> _topLevel;
    SceneObject* _shelf = nullptr;
    int _buildDepth = 0;
    std::vector<Ref<Component>> _underConstruction;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Component*>, 3> _updated;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<TimedDoom> _timedDooms;
};
