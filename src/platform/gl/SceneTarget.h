#pragma once

#include "platform/gl/GlObjects.h"
#include "platform/gl/GlRenderer.h"

namespace Platform {

// What the world is drawn into, and how its edges are smoothed on the way to the screen: by multisampling, or, where
// that is too dear, by blurring along the edges found in the finished picture.
class SceneTarget {
public:
    explicit SceneTarget(Quality quality);

    void Bind(int width, int height);

    // Blacks out `output`, puts the picture into that area of it, and leaves both selected for more drawing.
    Engine::DrawStats Present(GLuint output, Viewport area) const;

private:
    void Allocate(int width, int height);

    bool _multisampled;
    Engine::Vec2 _size;
    GlFramebuffer _samplesTarget;
    GlRenderbuffer _samples;
    GlRenderbuffer _depth;
    GlTexture _picture;
    GlFramebuffer _pictureTarget;
    GlProgram _program;
    GlVertexArray _noVertices;
};

}  // namespace Platform
