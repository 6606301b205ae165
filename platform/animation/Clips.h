/// A handle to a set of clips, shared by every animator that plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct ClipSet;

class Clips {
public:
    /// A set with no clips.
    Clips();

    /// `assets/clips/<name>.json`, read once. Throws if it is missing or malformed.
    static Clips Named(const std::string& name);
    /// From JSON text in the same format.
    static Clips Parse(std::string_view json);

    const ClipSet& Set() const { return *_set; }

private:
    explicit Clips(std::shared_ptr<const ClipSet> set) : _set(std::move(set)) {}

    std::shared_ptr<const ClipSet> _set;
};
