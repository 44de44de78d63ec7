#pragma once

#include <string_view>

// The sources of the world's shaders.
namespace Platform::Shaders {

// Compiled with SHADOW_TAPS and MAX_LAMPS defined, and with GROUND or WATER for those surfaces.
extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;

extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;

extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;

// Compiled with or without SMOOTH_EDGES.
extern const std::string_view kPresentVertex;
extern const std::string_view kPresentFragment;

extern const std::string_view kStampVertex;
extern const std::string_view kStampFragment;

}  // namespace Platform::Shaders
