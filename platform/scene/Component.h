/// A piece of behaviour attached to a scene object, which owns it. Made with `SceneObject::Add`.
#pragma once

#include <vector>

#include "platform/scene/Required.h"
#include "platform/scene/SceneObject.h"

/// Unloading a scene runs no hooks, only destructors. So release outside resources in the destructor, and touch no
/// other object there.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;

    /// The object that this is attached to. Usable in a constructor too.
    SceneObject& Node() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    /// A disabled component gets no updates, but its callbacks, tweens and routines go on.
    void SetEnabled(bool enabled);
    /// Between `WhenEnabled` and `WhenDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component alone, at the frame's end.
    void DestroyComponent();

    std::string ToString() const override;

protected:
    /// Once, when the object is first active, even if the component is disabled. Content has filled the fields.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first update, and after every creation hook of the same scene load.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after `WhenCreated`. Everything doomed with it can still be used.
    virtual void WhenDestroyed() {}
    virtual void WhenApplicationPaused(bool /*paused*/) {}
    virtual void WhenApplicationFocused(bool /*focused*/) {}
    /// The object or one above it has a new parent or sibling index, or the object a new layer.
    virtual void WhenHierarchyChanged() {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    // A component that does not override one of these is taken off that list the first time it is called.
    virtual void EachFrame(float deltaTime);
    /// After every `EachFrame`, tween and animator.
    virtual void AfterUpdates(float deltaTime);
    virtual void EachPhysicsStep(float deltaTime);

    SceneObject* _node;
    std::vector<const RequiredField*> _uncheckedFields;
    bool _isEnabled = true;
    bool _isUnderConstruction = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    bool _wantsUpdate[3] = {true, true, true};
};
