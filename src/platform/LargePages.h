#pragma once

namespace Platform {

// Asks the system to back the heap with large pages, where it can. A battle walks thousands of small objects spread
// over tens of megabytes, and with the usual small pages the processor spends much of a frame in finding where they
// are. Call it before the game builds its world, then once a frame, for whatever the heap has grown by since; a call
// costs nothing while the heap stays as it is.
void UseLargePages();

}  // namespace Platform
