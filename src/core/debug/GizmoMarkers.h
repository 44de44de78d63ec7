#pragma once

#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"

// Markers that show where an otherwise invisible object is, when a tool asks for gizmos.
namespace Utilities::Debug {

namespace Base {

class GizmoBase : public Engine::Component {
public:
    Engine::Color color = Engine::Color::Hex(0xFFEB04);

private:
    virtual bool DrawsUnselected() const { return false; }
    virtual void DrawShape() const {}  // in the object's own space

    void OnDrawGizmos(bool selected) final {
        if (!selected && !DrawsUnselected()) return;
        Engine::Gizmos::SetColor(color, Owner().LocalToWorld());
        DrawShape();
    }
};

}  // namespace Base

class GizmoCube : public Base::GizmoBase {
    void DrawShape() const override { Engine::Gizmos::DrawCube(Engine::kZero, Engine::kOne); }
};

class GizmoSphere : public Base::GizmoBase {
    void DrawShape() const override { Engine::Gizmos::DrawSphere(Engine::kZero, 1); }
};

class GizmoWireCube : public Base::GizmoBase {
    bool DrawsUnselected() const override { return true; }
    void DrawShape() const override { Engine::Gizmos::DrawWireCube(Engine::kZero, Engine::kOne); }
};

// Sets the colour and the space for the gizmos after it, and draws no shape of its own.
class GizmoWireSphere : public Base::GizmoBase {};

}  // namespace Utilities::Debug
