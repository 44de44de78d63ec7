#pragma once

// What one level file may hold. The largest of the campaign's levels send some 320 units in all, stand 12 props, run 4
// lanes and 1 rest, and wait at most 40 s in one lane's wave; 1,000 units fighting at once take the whole of a frame's
// 16 ms. A file past any of these is refused before anything of it is built.
namespace Content::LevelLimits {

inline constexpr int kLargestBatch = 1000;  // units in one batch of a wave, or in one group
// In all the waves, groups and targets together, with the passengers of vehicles, and the special enemies of the band
// of levels that brings the most: those that join each batch of infantry and those that stand at each enemySpecials.
inline constexpr int kMostUnits = 1000;
inline constexpr int kMostProps = 100;          // counting each of a row
inline constexpr int kMostAirDropSpawners = 4;  // among the props: each drops a box on a timer while a wave runs
inline constexpr int kMostLanes = 12;
inline constexpr int kMostRests = 24;       // on all the lanes together
inline constexpr float kLongestWait = 120;  // seconds of game time, for one wait or one rest

// How long a level may take. The campaign's levels have at most 4 waves and 1 place for special enemies, one lane's
// wave takes at most 40 s to come (in its waits, the gap after each unit, the special enemies that join each batch of
// infantry, the big vehicles' convoy and its rests), and a column takes at most 54 s to march down its lane at the
// pace of its slowest ally.
inline constexpr int kMostWaves = 8;          // on one lane; the wave header has room for 8 between its counters
inline constexpr float kLongestWave = 300;    // seconds of game time for one lane's wave to come
inline constexpr float kLongestMarch = 300;   // seconds of game time for the column to reach the end of its lane
inline constexpr int kMostSpecialPlaces = 8;  // enemySpecials, each of which brings the level's special enemies

// The ground. The campaign's levels have at most 2 waters with 7 points between them, 3 plots of 2,464 square metres
// in all, 7 landmarks, 10 pieces of scenery in rows and 21 in clusters, and 3 models to a cluster. Every point of water
// is weighed wherever anything is placed, crops are checked against every road and water each 1.5 m of their rows,
// and each piece of scenery is checked against all that stand before it.
inline constexpr int kMostWaters = 8;
inline constexpr int kMostWaterPoints = 48;  // in all the waters together
inline constexpr int kMostPlots = 24;
inline constexpr float kMostPlotArea = 20000;  // square metres, in all the plots together
inline constexpr int kMostLandmarks = 50;
inline constexpr int kMostInRows = 200;       // counting each of a row
inline constexpr int kMostInClusters = 200;   // counting each that a cluster asks for
inline constexpr int kMostClusterModels = 8;  // in one cluster

}  // namespace Content::LevelLimits
