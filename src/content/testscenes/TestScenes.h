#pragma once

#include "engine/scene/Object.h"

// Scenes for developers, which hold what no level shows. The game never loads them: the playtest driver's `scene`
// command does, by the name that follows "Build".
namespace Content {

void RegisterTestScenes();

// A little of all that the engine draws: ground, props, figures, an explosion, animated text and a scrolling list.
void BuildSample(Engine::Object& scene);

// Buttons for the ads and the analytics.
void BuildServicesTest(Engine::Object& scene);

// Panels for sound, the mute switch and haptics.
void BuildDeviceTest(Engine::Object& scene);

// The first-person gun, with things to shoot at.
void BuildGunRange(Engine::Object& scene);

// The coin effects, the text widgets and the troop markers.
void BuildWidgetTest(Engine::Object& scene);

// The screens that lie dormant in every level, each behind a button.
void BuildDormantTest(Engine::Object& scene);

// Things that draw gizmos, for the driver's `gizmos` command, and the small helpers for building a stage.
void BuildGizmoTest(Engine::Object& scene);

// Every model, in rows: "Gallery" (soldiers and zombies), "GallerySpecials", "GalleryVehicles", "GalleryAircraft",
// "GalleryProps", "GalleryStructures", "GallerySmallScenery" and "GalleryLargeScenery".
void RegisterGalleries();

}  // namespace Content
