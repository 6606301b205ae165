/*
 * Shares one counted `Target` among copies of a callback; the last to go deletes it.
 */
#include "platform/core/Callback.h"

CallbackBase::CallbackBase(const CallbackBase& other) : _target(other._target) {
    if (_target) ++_target->references;
}

CallbackBase::CallbackBase(CallbackBase&& other) noexcept : _target(std::exchange(other._target, nullptr)) {}

// The parameter is already a copy or a moved value. After the swap it releases the old target, so
// assigning a callback to itself works too.
CallbackBase& CallbackBase::operator=(CallbackBase other) noexcept {
    std::swap(_target, other._target);
    return *this;
}

CallbackBase::~CallbackBase() {
    if (_target && --_target->references == 0) delete _target;
}

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (_target == other._target) return true;
    return _target && other._target && _target->isMethod && other._target->isMethod &&
           _target->owner == other._target->owner &&
           std::memcmp(_target->method, other._target->method, sizeof(_target->method)) == 0;
}
