/// The name of a function that builds a scene object, from which any number of instances can be made.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

class Json;
class JsonReader;

/// A small value, which may be empty. In JSON it is its name; one that nobody defined is reported when the scene
/// has been built.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    /// Replaces an earlier definition of the name.
    static Template Define(std::string name, Builder builder);

    /// Logs an error for each name read from JSON so far that has no definition.
    static void ReportUndefined();

    const std::string& Name() const { return _name; }
    bool IsDefined() const;
    explicit operator bool() const { return !_name.empty(); }
    auto operator<=>(const Template&) const = default;

    /// Builds an instance named "<name>(Clone)"; the pose that the builder gives it is local to `parent`.
    /// Its creation hooks have run when this returns, unless a `Scene::Build` is in progress.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    template <class T>
    T& Instantiate(SceneObject* parent = nullptr) const {
        return Instantiate(parent).Get<T>();
    }

    /// A copy outside the scene whose hooks never run, for reading the template's fields.
    SceneObject& Dormant() const;

    Json ToJson() const;
    static Template FromJson(const JsonReader& reader);

private:
    std::string _name;
};
