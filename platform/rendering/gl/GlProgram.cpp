/*
 * Builds a GL program from a vertex and a fragment shader and then feeds its uniforms. The
 * constructor compiles and links both, or throws. After that Use comes first and Set follows,
 * since a Set writes to whichever program is current, finding its uniform through the cache in
 * Location.
 */
#include "platform/rendering/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include "platform/storage/Assets.h"

namespace {

void Attach(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines) source += "#define " + define + "\n";
    source += "#line 1\n" + Assets::ReadText(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char message[2048] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // While attached, the shader is only marked for deletion here; it goes away with its program.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("assets/{}: {}", file, message));
}

} // namespace

GlProgram::GlProgram(const std::string& name, const std::vector<std::string>& defines) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, "shaders/" + name + ".vert", defines);
    Attach(_id, GL_FRAGMENT_SHADER, "shaders/" + name + ".frag", defines);
    glLinkProgram(_id);
    GLint isLinked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char message[2048] = {};
    glGetProgramInfoLog(_id, sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("The {} shaders do not link: {}", name, message));
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::Location(const char* name) const {
    // Compares addresses, not text, which is quick but would give a wrong location for a buffer
    // reused for another name. A -1 is kept too, and GL ignores writes to it.
    for (const auto& [known, location] : _locations) {
        if (known == name) return location;
    }
    return _locations.emplace_back(name, glGetUniformLocation(_id, name)).second;
}

void GlProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void GlProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(const char* name, Vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, Vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, Vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}
