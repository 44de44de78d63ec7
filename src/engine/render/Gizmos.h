#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

class DrawListBuilder;
class Object;

// Debug shapes, for components to draw in OnDrawGizmos.
namespace Gizmos {

// Whether frames include the gizmo pass, and the object (with its descendants) that counts as selected.
void Show(bool shown);
void Select(Object* object);

// The gizmo pass: asks every active component for its shapes.
void DrawAll(DrawListBuilder& builder);

// The colour of the shapes that follow, and the space that they are given in.
void SetColor(Color color, const Mat4& localToWorld = Mat4(1));

void DrawLine(Vec3 from, Vec3 to);
void DrawCube(Vec3 center, Vec3 size);
void DrawWireCube(Vec3 center, Vec3 size);
void DrawSphere(Vec3 center, float radius);
void DrawWireSphere(Vec3 center, float radius);

}  // namespace Gizmos

}  // namespace Engine
