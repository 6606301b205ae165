/// A component's field that content must fill. One left empty is reported by name when the scene is built.
#pragma once

#include "platform/core/Ref.h"

class RequiredField {
public:
    explicit RequiredField(const char* name);

    const char* FieldName() const { return _name; }
    virtual bool IsSet() const = 0;

protected:
    RequiredField(const RequiredField&) = default;
    RequiredField& operator=(const RequiredField&) { return *this; }
    ~RequiredField() = default;

private:
    const char* _name;
};

/// Declared as `Required<Door> door{"door"};` and used as a `Ref`. A field that may stay empty is a plain `Ref`.
template <class T>
class Required final : public Ref<T>, public RequiredField {
public:
    explicit Required(const char* name) : RequiredField(name) {}

    template <class Source>
    Required& operator=(Source&& source) {
        Ref<T>::operator=(Ref<T>(source));
        return *this;
    }

    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!IsSet()) throw EmptyReference(typeid(T*), FieldName());
        return this->Get();
    }

    bool IsSet() const override { return this->Get() != nullptr; }
};
