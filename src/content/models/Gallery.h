#pragma once

namespace Content::Models {

// Registers scenes that lay the models out in rows, for judging them with the playtest driver's `scene` and `shot`:
// "Gallery" (soldiers and zombies), "GallerySpecials", "GalleryVehicles", "GalleryAircraft", "GalleryProps",
// "GalleryStructures", "GallerySmallScenery" and "GalleryLargeScenery". The game itself never loads them.
void RegisterGalleries();

}  // namespace Content::Models
