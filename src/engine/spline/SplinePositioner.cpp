/*
 * Holds a spline and a fraction of its length; both setters end in one placing step, which does
 * nothing without a spline or while the component is disabled.
 */
#include "engine/spline/SplinePositioner.h"

#include "engine/scene/Object.h"

namespace Engine {

void SplinePositioner::SetSpline(Ref<Spline> spline) {
    _spline = spline;
    Place();
}

void SplinePositioner::SetPercent(float percent) {
    _percent = Clamp01(percent);
    Place();
}

void SplinePositioner::Place() {
    if (!_spline || !Enabled()) return;
    const SplineSample sample = _spline->Evaluate(_percent);
    Owner().SetPosition(sample.position);
    if (faceAlong) Owner().SetRotation(LookRotation(sample.forward));
}

}  // namespace Engine
