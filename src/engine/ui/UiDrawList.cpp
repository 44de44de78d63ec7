/*
 * Rebuilds the triangles of all shown canvases into one shared list, which is cleared at the start
 * of each call. World canvases go in first, farthest to nearest, and screen canvases after them,
 * so that later ones cover earlier ones. Both kinds pass through PaintCanvas and differ only in
 * the matrix that takes them to clip space; each graphic then paints itself through a Painter tied
 * to the list.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float kViewMargin = 0.3f;  // of the viewport: how far outside it a world canvas may stand and still show

void PaintCanvas(const Canvas& canvas, const Mat4& toClip, UiDrawList& list) {
    WalkCanvas(canvas, Sense::Sight, [&](const RectTransform& rect, const Inherited& inherited) {
        for (const auto& component : rect.Owner().Components()) {
            const auto* graphic = QuickCast<const Graphic>(*component);
            if (!graphic || !graphic->Enabled() || graphic->color.a <= 0) continue;
            const Painter painter(list, toClip, rect.Owner().LocalToWorld(), inherited.tint, inherited.clip);
            graphic->Paint(painter, rect.LocalRect());
        }
    });
}

void PaintWorldCanvases(const Camera& camera, UiDrawList& list) {
    constexpr Rect kView{Vec2(-kViewMargin), Vec2(1 + kViewMargin)};
    std::vector<std::pair<float, const Canvas*>> byDepth;
    for (const Canvas* canvas : Canvas::Outermost(CanvasSpace::World)) {
        const Vec3 point = camera.WorldToViewportPoint(canvas->Owner().Position());
        // A canvas is judged by its object's position alone, so the margin keeps one whose middle
        // is just outside the view. The depth test drops those behind the camera.
        if (point.z > camera.nearClip && kView.Contains(point)) byDepth.emplace_back(point.z, canvas);
    }
    // Stable, so canvases at equal depth keep their order from frame to frame as long as Outermost
    // lists them alike.
    std::ranges::stable_sort(byDepth, std::greater(), [](const auto& entry) { return entry.first; });

    const Mat4 viewProjection = camera.Projection() * camera.View();
    for (const auto& [depth, canvas] : byDepth) {
        const Object& object = canvas->Owner();
        // Undoes the object's own rotation, then applies the camera's, so the canvas ends up
        // turned exactly as the camera is.
        const Quat turn = canvas->facesCamera ? camera.Owner().Rotation() * glm::conjugate(object.Rotation()) : Quat();
        // The offset makes the turn pivot on the canvas: a point p goes to position + turn * (p -
        // position), so the position itself stays put.
        PaintCanvas(*canvas, viewProjection * Compose(object.Position() - turn * object.Position(), turn, kOne), list);
    }
}

}  // namespace

const UiDrawList& BuildUiDrawList() {
    auto& list = Facility<UiDrawList>();
    list.vertices.clear();
    list.indices.clear();
    list.atlas = UiAtlas::Shared();

    if (const Camera* camera = Camera::Main()) PaintWorldCanvases(*camera, list);
    const Mat4 screenToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    for (const Canvas* canvas : Canvas::Outermost(CanvasSpace::Screen)) PaintCanvas(*canvas, screenToClip, list);
    return list;
}

}  // namespace Engine
