#pragma once

// What one level file may hold: 1,000 units fighting at once take the whole of a frame's 16 ms. A file past any of
// these is refused before anything of it is built, and check-content, which runs among the tests, holds the delivered
// levels to them.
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

// How long a level may take: one lane's wave to come, in its waits, the gap after each unit, the special enemies that
// join each batch of infantry, the big vehicles' convoy and its rests; and a column to march down its lane at the pace
// of its slowest ally. The wave header has room for 6 rings between the ally counter and the ammunition offer, the
// current one grown, on every screen from 9:16 to 9:21.
inline constexpr int kMostWaves = 6;          // on one lane
inline constexpr float kLongestWave = 300;    // seconds of game time for one lane's wave to come
inline constexpr float kLongestMarch = 300;   // seconds of game time for the column to reach the end of its lane
inline constexpr int kMostSpecialPlaces = 8;  // enemySpecials, each of which brings the level's special enemies

// The ground. Every point of water is weighed wherever anything is placed, crops are checked against every road and
// water each 1.5 m of their rows, and each piece of scenery is checked against all that stand before it.
inline constexpr int kMostWaters = 8;
inline constexpr int kMostWaterPoints = 48;  // in all the waters together
inline constexpr int kMostPlots = 24;
inline constexpr float kMostPlotArea = 20000;  // square metres, in all the plots together
inline constexpr int kMostLandmarks = 50;
inline constexpr int kMostInRows = 200;       // counting each of a row
inline constexpr int kMostInClusters = 200;   // counting each that a cluster asks for
inline constexpr int kMostClusterModels = 8;  // in one cluster

}  // namespace Content::LevelLimits
