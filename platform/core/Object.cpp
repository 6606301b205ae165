/*
 * Pairs each object with a counter and the value it had at birth; a handle is alive while the two
 * agree. Marking an object gone bumps the counter, which empties all copies of its `Lifetime` at
 * once, and frees the counter for another object.
 */
#include "platform/core/Object.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include <cxxabi.h>

#include "platform/core/Ref.h"

namespace {

struct Counters {
    // A deque, because growing it at the end leaves the counters in place, and lifetimes hold
    // their addresses.
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
};

// Never destroyed: static objects and handles may outlive any other static.
Counters& TheCounters() {
    static auto* counters = new Counters;
    return *counters;
}

} // namespace

Lifetime Lifetime::Forever() {
    static std::uint64_t counter = 0;
    Lifetime forever;
    forever._counter = &counter;
    return forever;
}

Object::Object() {
    Counters& counters = TheCounters();
    if (counters.free.empty()) counters.free.push_back(&counters.all.emplace_back(0));
    _lifetime._counter = counters.free.back();
    // A recycled counter keeps its value: bumped from 2 to 3, it starts the next object at 3, so
    // handles holding 2 stay dead.
    _lifetime._generation = *_lifetime._counter;
    counters.free.pop_back();
}

Object::~Object() {
    MarkGone();
}

void Object::MarkGone() {
    // The graveyard may have marked the object before its destructor runs; freeing the counter
    // twice would let two objects share it.
    if (!_lifetime.IsAlive()) return;
    ++*_lifetime._counter;
    TheCounters().free.push_back(_lifetime._counter);
}

std::string Object::ToString() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

Lifetime LifetimeOrThrow(const Object* object, const std::type_info& type) {
    if (!object) throw std::logic_error("This " + TypeName(type) + " is not an Object, or is still being constructed");
    return object->GetLifetime();
}

EmptyReference::EmptyReference(const std::type_info& pointerType, const char* field)
    : std::logic_error("Used an empty " + TypeName(pointerType) + (field ? std::string(" ") + field : "")) {}
