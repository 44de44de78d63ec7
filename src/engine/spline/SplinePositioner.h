#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace Engine {

// Stands its object on a spline. Each setter moves the object at once, also while the object is inactive, but not
// while the positioner itself is switched off.
class SplinePositioner : public Component {
public:
    bool faceAlong = true;  // the object also turns to look along the spline

    void SetSpline(Ref<Spline> spline);
    // A fraction of the spline's length, clamped to 0..1.
    void SetPercent(float percent);
    float Percent() const { return _percent; }

private:
    void Place();

    Ref<Spline> _spline;
    float _percent = 0;
};

}  // namespace Engine
