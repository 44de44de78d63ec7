/*
 * Enters the obstacle in the Crowd while enabled and withdraws it when disabled.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Crowd.h"

namespace Engine {

void NavObstacle::OnEnable() { Facility<Crowd>().Add(*this); }

void NavObstacle::OnDisable() { Facility<Crowd>().Remove(*this); }

}  // namespace Engine
