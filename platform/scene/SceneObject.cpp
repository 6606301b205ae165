/*
 * Holds the tree links, the pose and the searches of one object; hooks and deletion are passed to
 * `SceneGraph`. World poses are worked out lazily: a local change marks the subtree stale and
 * tells watchers, and the next reading recomputes the object after its parents. Separately,
 * changes climb the tree as stamps drawn from one shared counter, so that a reader can tell by
 * `TreeVersion` whether something below has changed.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneGraph.h"

namespace {

SceneGraph& Graph() {
    return Engine::Get<SceneGraph>();
}

// Nothing can be undone along an axis that is scaled to nothing; such an axis is left as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing (4, 3, 2) by a scale of (2, 0, 1) gives (2, 3, 2).
        if (std::abs(scale[axis]) > 1e-8f) value[axis] /= scale[axis];
    }
    return value;
}

// Changes are stamped with this. It moves on when a stamp is read, so that a change after a reading is told apart,
// and changes between two readings stop going up where they meet an object stamped already.
std::uint64_t treeStamp = 1;

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Graph().Create(std::move(name), parent);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Vec3 localEulerAngles) {
    SceneObject& child = Create(std::move(name), this);
    child._layer = _layer;
    child._localPosition = localPosition;
    child._localRotation = Math::Euler(localEulerAngles);
    return child;
}

void SceneObject::Destroy() {
    Graph().Doom(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Graph().DoomAt(*this, Time::Now() + gameSeconds);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

std::string SceneObject::ToString() const {
    return _name + " (SceneObject)";
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) Graph().TellHierarchyChanged(*this);
}

void SceneObject::SetLayerWithChildren(int layer) {
    // Each object whose layer changes tells its whole subtree, so in a chain of three that all
    // change, the lowest object's components hear of it three times.
    SetLayer(layer);
    for (SceneObject* child : _children) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) == active) return;
    NoteTreeChange();
    Graph().RefreshActivity(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Graph().TopLevel();
}

void SceneObject::SetParent(SceneObject* parent, KeepPose keep) {
    if (parent == _parent) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error("\"" + Path() + "\" cannot be put inside itself");
    if (keep == KeepPose::World) {
        // Read while the old parent and local values still hold, since both are overwritten below.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        _localScale = parent ? Unscaled(WorldScale(), parent->WorldScale()) : WorldScale();
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
    }
    if (_parent) _parent->NoteTreeChange();
    // `Siblings` goes by `_parent`: the removal has to come before the new parent is set, and the
    // adding after.
    RemoveFirst(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    // Its own stamp may be the present one, which would stop the news short of the new parents.
    if (_parent) _parent->NoteTreeChange();
    NoteTreeChange();
    // Needed even when the world pose is kept, because a fresh object must not sit below a stale
    // parent.
    MarkPoseStale();
    Graph().TellHierarchyChanged(*this);
    Graph().RefreshActivity(*this);
}

int SceneObject::SiblingIndex() const {
    return IndexOf(Siblings(), this);
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // Among four siblings, 9 becomes 3; `SetAsLastSibling` relies on this.
    index = std::clamp(index, 0, Count(siblings) - 1);
    if (siblings[index] == this) return;
    RemoveFirst(siblings, this);
    // The index counts without the object itself. Moving B to 2 in A, B, C, D first leaves A, C, D
    // and then gives A, C, B, D.
    siblings.insert(siblings.begin() + index, this);
    NoteTreeChange();
    Graph().TellHierarchyChanged(*this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(Count(Siblings()));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) == position) return;
    if (_followsTree) NoteTreeChange();
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) == rotation) return;
    if (_followsTree) NoteTreeChange();
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) == scale) return;
    if (_followsTree) NoteTreeChange();
    MarkPoseStale();
}

Quat SceneObject::Rotation() const {
    RefreshPose();
    return _rotation;
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Math::Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(Math::LookRotation(direction, up));
}

const Mat4& SceneObject::LocalToWorld() const {
    RefreshPose();
    return _localToWorld;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes the parents first, then this object's position, rotation and scale. With no parent or
    // turn, position (1, 0, 0) and scale 2, the world point (5, 0, 0) becomes (4, 0, 0) and then
    // (2, 0, 0). No matrix is inverted, so a zero scale causes no division by zero.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneObject::PoseVersion() const {
    // The count rises at a refresh, not at a write, so without this a pending change would be
    // missed. Several writes between two readings raise it by one.
    RefreshPose();
    return _poseVersion;
}

void SceneObject::AddPoseWatcher(IPoseWatcher* watcher) {
    _poseWatchers.push_back(watcher);
    // A stale object tells nobody of further writes until it is read, so a newcomer is told now.
    if (_isPoseStale) watcher->PoseWritten();
}

void SceneObject::RemovePoseWatcher(IPoseWatcher* watcher) {
    RemoveFirst(_poseWatchers, watcher);
}

void SceneObject::FollowTreeChanges() {
    _followsTree = true;
    // Whatever below was stamped already now has an ancestor that carries the stamp too.
    NoteTreeChange();
}

std::uint64_t SceneObject::TreeVersion() const {
    // If object and counter are both at 5, this returns 5 and moves the counter to 6; the next
    // change stamps 6 and so shows.
    if (_treeVersion == treeStamp) ++treeStamp;
    return _treeVersion;
}

void SceneObject::NoteTreeChange() {
    for (SceneObject* object = this; object && object->_followsTree && object->_treeVersion != treeStamp;
         object = object->_parent) {
        object->_treeVersion = treeStamp;
    }
}

void SceneObject::MarkPoseStale() {
    // Whatever is below a stale object is stale already, and its watchers have been told.
    if (std::exchange(_isPoseStale, true)) return;
    for (IPoseWatcher* watcher : _poseWatchers) watcher->PoseWritten();
    for (SceneObject* child : _children) child->MarkPoseStale();
}

void SceneObject::RefreshPose() const {
    if (!_isPoseStale) return;
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        // Bringing the parent up to date first also refreshes its `_rotation`, which the next line
        // reads directly. It leaves no fresh object below a stale one, which is what
        // `MarkPoseStale` counts on when it stops early.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _localRotation;
    }
    ++_poseVersion;
    _isPoseStale = false;
}

void* SceneObject::FindFirst(Caster cast, bool inChildren, Search search) const {
    for (Component* component : _components) {
        // `cast` has already adjusted the pointer to the wanted type, so the `void*` may be turned
        // back into that type alone.
        if (void* found = cast(component)) return found;
    }
    if (!inChildren) return nullptr;
    for (const SceneObject* child : _children) {
        // Asks for the child's own switch, not `IsActive`, so a search from an inactive object
        // still finds the children that are on.
        if (search == Search::ActiveOnly && !child->_isActiveSelf) continue;
        if (void* found = child->FindFirst(cast, true, search)) return found;
    }
    return nullptr;
}

std::vector<void*> SceneObject::Collect(Caster cast, bool inChildren, Search search) const {
    std::vector<void*> found;
    CollectInto(found, cast, inChildren, search);
    return found;
}

// Takes the same order as `FindFirst`, so the first item here is what that returns.
void SceneObject::CollectInto(std::vector<void*>& found, Caster cast, bool inChildren, Search search) const {
    for (Component* component : _components) {
        if (void* match = cast(component)) found.push_back(match);
    }
    if (!inChildren) return;
    for (const SceneObject* child : _children) {
        if (search == Search::IncludeInactive || child->_isActiveSelf) child->CollectInto(found, cast, true, search);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error("\"" + Path() + "\" has no " + TypeName(type));
}
