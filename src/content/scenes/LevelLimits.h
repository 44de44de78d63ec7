#pragma once

// What one level file may hold. The largest of the campaign's levels send some 320 units in all, stand 12 props, run 4
// lanes and 1 rest, and wait at most 40 s in one lane's wave; 1,000 units fighting at once take the whole of a frame's
// 16 ms. A file past any of these is refused before anything of it is built.
namespace Content::LevelLimits {

inline constexpr int kLargestBatch = 1000;  // units in one batch of a wave, or in one group
inline constexpr int kMostUnits = 1000;     // in all the waves, groups and targets together
inline constexpr int kMostProps = 100;      // counting each of a row
inline constexpr int kMostLanes = 12;
inline constexpr int kMostRests = 24;       // on all the lanes together
inline constexpr float kLongestWait = 120;  // seconds of game time, for one wait or one rest
inline constexpr float kLongestWave = 300;  // seconds of game time that one lane's wave may wait in all

}  // namespace Content::LevelLimits
