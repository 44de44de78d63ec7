/*
 * Walks an object tree depth first, a parent before its children, and hands each rectangle to the
 * visitor with the tint and clip gathered on the way down. Inherited is passed by value, so what
 * one branch adds does not leak into its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

Rect Overlap(const std::optional<Rect>& a, Rect b) {
    return a ? Rect{glm::max(a->min, b.min), glm::min(a->max, b.max)} : b;
}

void WalkObject(const Object& object, Sense sense, Inherited inherited, const CanvasVisitor& visit) {
    // Returning here drops the whole branch, not just this object.
    if (!object.ActiveSelf() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;

    if (const auto* group = object.Get<CanvasGroup>()) {
        // Alpha counts only for sight and blocksRaycasts only for touch, so an invisible group can
        // still catch touches.
        if (sense == Sense::Sight ? group->alpha <= 0 : !group->blocksRaycasts) return;
        inherited.tint.a *= group->alpha;
    }
    if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->Enabled()) return;

    const auto* control = object.Get<Control>();
    if (control && !control->interactable) inherited.tint = inherited.tint * control->disabledTint;

    if (const auto* rect = object.Get<RectTransform>()) {
        visit(*rect, inherited);
        // Narrowed after the visit, so a scroll view clips what is below it but not itself.
        if (dynamic_cast<const ScrollView*>(control)) inherited.clip = Overlap(inherited.clip, rect->WorldRect());
    }
    for (const Object* child : object.Children()) WalkObject(*child, sense, inherited, visit);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, Sense sense, const CanvasVisitor& visit) {
    WalkObject(canvas.Owner(), sense, {}, visit);
}

void WalkScreen(Sense sense, const CanvasVisitor& visit) {
    for (const Canvas* canvas : Canvas::Outermost(CanvasSpace::Screen)) WalkCanvas(*canvas, sense, visit);
}

}  // namespace Engine
