/*
 * Builds shader programs, sets their uniforms, and sets up renderbuffers, vertex attributes and
 * texture sampling. Shader errors are logged rather than thrown, so a GlProgram exists even when
 * it cannot draw. Most calls act on GL's current state: Set writes to the program in use, so Use
 * must come first, and the free functions work on the framebuffer, vertex buffer or texture that
 * is bound.
 */
#include "platform/gl/GlObjects.h"

#include <array>
#include <string>

#include "engine/base/Log.h"

namespace Platform {

namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants #version before all else, so it goes ahead of the prelude. Joining the parts also
    // gives the closing zero that GL relies on when no lengths are passed, and that a string_view
    // need not have.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(prelude) + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Engine::Log::Error(std::string("A shader does not compile: ") + reason.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it while it is attached, and frees it along with the
    // program.
    glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, prelude, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_name);

    GLint linked = 0;
    // A shader that failed to compile also fails the link, so both messages appear in the log.
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
        Engine::Log::Error(std::string("A shader program does not link: ") + reason.data());
    }
}

GlProgram::~GlProgram() { glDeleteProgram(_name); }

void GlProgram::Use() const { glUseProgram(_name); }

// For a name that the linked program does not use, the location is -1, and GL ignores the write
// without an error. The same holds for the other overloads.
void GlProgram::Set(const char* name, int value) const { glUniform1i(glGetUniformLocation(_name, name), value); }

void GlProgram::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(_name, name), value); }

void GlProgram::Set(const char* name, Engine::Vec2 value) const {
    glUniform2f(glGetUniformLocation(_name, name), value.x, value.y);
}

void GlProgram::Set(const char* name, Engine::Vec3 value) const {
    glUniform3f(glGetUniformLocation(_name, name), value.x, value.y, value.z);
}

// The span must not be empty, since its first element is read for the address.
void GlProgram::Set(const char* name, std::span<const Engine::Vec4> values) const {
    glUniform4fv(glGetUniformLocation(_name, name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(const char* name, const Engine::Mat4& value) const {
    // The matrix is stored column by column, as GL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(_name, name), 1, GL_FALSE, &value[0].x);
}

// The framebuffer must already be bound. With 0 samples the storage is an ordinary one without
// multisampling.
void Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset,
                  GLuint divisor) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset in the shape of a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Types other than float are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride), start);
    // A divisor of 0 moves on with each vertex, and 1 with each instance.
    glVertexAttribDivisor(location, divisor);
}

void SetSampling(GLint wrap, bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The smaller levels are made from the texture's present contents, so the image must be
    // uploaded before this call.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Platform
