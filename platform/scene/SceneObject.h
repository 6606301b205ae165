/// A named place in the scene's tree, with a pose, children and components. The scene owns it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

class Component;

enum class KeepPose { World, Local };
enum class Search { ActiveOnly, IncludeInactive };

/// Hears that an object's world pose has been written, its own or one above it. It is told once, and again only after
/// the pose has been read since; it must not read poses while it is told.
class IPoseWatcher {
public:
    virtual ~IPoseWatcher() = default;

    virtual void PoseWritten() = 0;
};

class SceneObject final : public Object {
public:
    /// A new object at the top level, or at the origin of `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Vec3 localEulerAngles = {});

    /// At the frame's end, with whatever is its child by then.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDoomed() const { return _isDoomed; }
    /// For a top-level object.
    void KeepAcrossLoads() { _isKept = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Yard/Bench/Seat".
    std::string Path() const;
    std::string ToString() const override;

    /// 0..31, for rays, collisions and cameras.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Active itself, and so is everything above it.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    // The tree.

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, KeepPose keep = KeepPose::World);
    /// The live list: copy it before re-parenting its members.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first descendant of that name, depth first, active or not.
    SceneObject* FindDescendant(std::string_view name) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    // The pose.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the scales above; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    /// Changes nothing when `point` is the object's own position.
    void LookAt(Vec3 point, Vec3 up = Math::Up);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from an earlier reading if the world pose has been written since.
    std::uint32_t PoseVersion() const;
    /// The watcher is not owned, and has to be removed before it goes.
    void AddPoseWatcher(IPoseWatcher* watcher);
    void RemovePoseWatcher(IPoseWatcher* watcher);

    // Changes below an object, for what is worked out from a whole part of a canvas.

    /// From now on `TreeVersion` follows this object. A change is seen only through a chain of objects that follow.
    void FollowTreeChanges();
    /// Differs from an earlier reading if, since, this object or one below it that follows has had its local pose,
    /// its activity, its children, its components or their switches changed, or was told of a change by
    /// `NoteTreeChange`. Always 0 for an object that does not follow.
    std::uint64_t TreeVersion() const;
    /// For what a component keeps that `TreeVersion` cannot see: a rectangle's size, a group's alpha.
    void NoteTreeChange();

    // Components. `T` is a class, which includes its subclasses, or an interface.

    /// Its hooks run at once, or at the end of the surrounding `Scene::Build`, so that its fields can be filled first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const std::size_t firstField = BeginComponent();
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, component, sizeof(T), firstField);
        return *component;
    }

    const std::vector<Component*>& Components() const { return _components; }

    /// The first on this object, or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindFirst(&Cast<T>, false, Search::IncludeInactive));
    }

    /// As `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        return Typed<T>(Collect(&Cast<T>, false, Search::IncludeInactive));
    }

    /// This object first, whether active or not, then its descendants depth first.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindFirst(&Cast<T>, true, search));
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(Collect(&Cast<T>, true, search));
    }

    /// This object first, then upwards.
    template <class T>
    T* FindInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* found = object->Find<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class SceneGraph;
    using Caster = void* (*)(Component*);

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    ~SceneObject() override = default;

    template <class T, class Base = Component>
    static void* Cast(Base* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed;
        for (void* item : found) typed.push_back(static_cast<T*>(item));
        return typed;
    }

    std::size_t BeginComponent();
    void Attach(Component* component, const void* memory, std::size_t size, std::size_t firstField);
    void* FindFirst(Caster cast, bool inChildren, Search search) const;
    std::vector<void*> Collect(Caster cast, bool inChildren, Search search) const;
    void CollectInto(std::vector<void*>& found, Caster cast, bool inChildren, Search search) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<SceneObject*>& Siblings() const;
    void MarkPoseStale();
    void RefreshPose() const;

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    std::vector<IPoseWatcher*> _poseWatchers;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDoomed = false;
    bool _isDying = false;
    bool _isKept = false;
    bool _followsTree = false;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable Quat _rotation{1, 0, 0, 0};
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
    std::uint64_t _treeVersion = 0;
};
