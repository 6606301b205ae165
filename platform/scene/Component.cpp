/*
 * Ties new components to their node and their required fields, and passes later changes on to the
 * scene graph. BeginComponent, the constructor and Attach must run in that order, as they hand
 * over the node and fields through the shared variables below.
 */
#include "platform/scene/Component.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneGraph.h"

namespace {

// `SceneObject::Add` leaves these for the constructors of the component and of its required fields.
SceneObject* receivingNode = nullptr;
// Above one while a component's constructor adds another component.
int componentsBeingMade = 0;
std::vector<const RequiredField*> newFields;

} // namespace

RequiredField::RequiredField(const char* name) : _name(name) {
    if (componentsBeingMade > 0) newFields.push_back(this);
}

std::size_t SceneObject::BeginComponent() {
    receivingNode = this;
    ++componentsBeingMade;
    // Marks where this component's fields begin, for Attach. If an outer component has noted two
    // fields, an inner one gets 2, takes what follows and cuts the list back to 2.
    return newFields.size();
}

void SceneObject::Attach(Component* component, const void* memory, std::size_t size, std::size_t firstField) {
    --componentsBeingMade;
    for (std::size_t i = firstField; i < newFields.size(); ++i) {
        // Unsigned, so a field below the memory wraps to a huge offset and one comparison checks
        // both ends. Fields of other objects made meanwhile are thus left out.
        const auto offset = reinterpret_cast<std::uintptr_t>(newFields[i]) - reinterpret_cast<std::uintptr_t>(memory);
        if (offset < size) component->_uncheckedFields.push_back(newFields[i]);
    }
    newFields.resize(firstField);
    _components.push_back(component);
    NoteTreeChange();
    Engine::Get<SceneGraph>().Adopt(*component);
}

// Takes the node away at once, so a component made in any other way finds none and throws.
Component::Component() : _node(std::exchange(receivingNode, nullptr)) {
    if (!_node) throw std::logic_error("A component is made with SceneObject::Add");
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) == enabled) return;
    _node->NoteTreeChange();
    Engine::Get<SceneGraph>().Refresh(*this);
}

void Component::DestroyComponent() {
    Engine::Get<SceneGraph>().Doom(*this);
}

std::string Component::ToString() const {
    return _node->Name() + " (" + Object::ToString() + ")";
}

// Runs when a class does not override it, and clears the flag for this kind of update. An override
// that calls it clears the flag too.
void Component::EachFrame(float) {
    _wantsUpdate[SceneGraph::EachFrame] = false;
}

void Component::AfterUpdates(float) {
    _wantsUpdate[SceneGraph::AfterUpdates] = false;
}

void Component::EachPhysicsStep(float) {
    _wantsUpdate[SceneGraph::EachPhysicsStep] = false;
}
