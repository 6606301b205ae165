/*
 * Keeps a table of builder functions by name, held by the engine, and runs them to make scene
 * objects. A `Template` holds just the name and looks its definition up at each use, so a
 * redefinition also reaches values made earlier. `Instantiate` and `Dormant` both build through
 * `BuildCopy`, which throws for an unknown name.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGraph.h"
#include "platform/storage/JsonRecord.h"

namespace {

struct Definition {
    Template::Builder builder;
    Ref<SceneObject> dormant;
};

struct Templates {
    std::map<std::string, Definition> definitions;
    /// Names read from JSON, and where.
    std::map<std::string, std::string> mentions;
};

Definition& DefinitionOf(const std::string& name) {
    auto& definitions = Engine::Get<Templates>().definitions;
    const auto found = definitions.find(name);
    if (found == definitions.end()) throw std::invalid_argument("There is no template named \"" + name + "\"");
    return found->second;
}

SceneObject& BuildCopy(const std::string& name, SceneObject* parent, const char* suffix) {
    // A copy, so that the builder stays whole while it runs even if it defines the same name anew.
    const Template::Builder builder = DefinitionOf(name).builder;
    SceneObject& root = SceneObject::Create(name, parent);
    Scene::Build([&] {
        builder(root);
        // Set last, so it overrides a name the builder gave: "Coin" becomes "Coin(Clone)".
        root.SetName(name + suffix);
    });
    return root;
}

} // namespace

Template Template::Define(std::string name, Builder builder) {
    // Replacing the whole entry also empties `dormant`, so the next `Dormant` call uses the new
    // builder.
    Engine::Get<Templates>().definitions[name] = {std::move(builder)};
    return Template(std::move(name));
}

void Template::ReportUndefined() {
    // Taking the list leaves it empty, so a mention is not reported again by the next call.
    for (const auto& [name, where] : std::exchange(Engine::Get<Templates>().mentions, {})) {
        if (!Template(name).IsDefined()) Log::Error("{}: there is no template named \"{}\"", where, name);
    }
}

bool Template::IsDefined() const {
    return Engine::Get<Templates>().definitions.contains(_name);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return BuildCopy(_name, parent, "(Clone)");
}

SceneObject& Template::Dormant() const {
    if (SceneObject* dormant = DefinitionOf(_name).dormant) return *dormant;
    SceneObject& dormant = BuildCopy(_name, &Engine::Get<SceneGraph>().Shelf(), "");
    DefinitionOf(_name).dormant = dormant;
    return dormant;
}

Json Template::ToJson() const {
    return _name;
}

Template Template::FromJson(const JsonReader& reader) {
    Template read(reader.Value().IsNull() ? "" : reader.As<std::string>());
    // `emplace` keeps the first place where a name was read; later mentions of it change nothing.
    if (read) Engine::Get<Templates>().mentions.emplace(read._name, reader.Where());
    return read;
}
