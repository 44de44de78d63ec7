#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/Math.h"

namespace Platform {

// Owns one GL name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

// A linked pair of shaders. The version line and `prelude` are put before both sources. Faults are logged.
class GlProgram {
public:
    GlProgram(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;

    // These need the program to be in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Engine::Vec2 value) const;
    void Set(const char* name, Engine::Vec3 value) const;
    void Set(const char* name, std::span<const Engine::Vec4> values) const;
    void Set(const char* name, const Engine::Mat4& value) const;

private:
    GLuint _name;
};

// Gives the renderbuffer storage, and attaches it to the bound framebuffer.
void Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, int width, int height, int samples = 0);

// Binds the buffer and replaces what it holds.
template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

// Feeds a shader input from the bound array buffer. Integer types are read as fractions.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset,
                  GLuint divisor = 0);

// Gives the bound texture smooth filtering.
void SetSampling(GLint wrap, bool mipmaps);

}  // namespace Platform
