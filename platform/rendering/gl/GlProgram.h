/// A linked pair of shaders from assets/shaders/. It needs a current GL context for all of its life.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/math/Math.h"

class GlProgram {
public:
    /// Loads "<name>.vert" and "<name>.frag", putting the version, the precision and `defines` in front of each.
    /// Throws with the compiler's message.
    explicit GlProgram(const std::string& name, const std::vector<std::string>& defines = {});
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    /// `name` must be a literal. -1 for a uniform that the shaders do not use.
    int Location(const char* name) const;

    // For the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    unsigned _id = 0;
    mutable std::vector<std::pair<const char*, int>> _locations;
};
