#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ways of ill-treating the whole game. Each makes its own runs of the engine, so none may be under way. The same seed
// gives the same trial, but for the exact moments of the kills.
namespace Soak {

struct Report {
    std::string figures;
    std::vector<std::string> faults;
};

// The monkey plays for that long in game time, in runs of up to a quarter of an hour with one seed each. The seed also
// chooses the run's save, its frame rate and whether the debug panels show. The services fail at random, the window
// changes shape and the game is restarted. Between the monkey's turns `good` takes it to the moments that it would
// seldom earn, such as a win; and at the end `good` must finish a level and get to the next start screen.
Report PlayMonkey(std::uint64_t seed, int minutes);

// Fights for a while in each of that many levels, and compares what is alive before and after.
Report LoadLevels(std::uint64_t seed, int loads);

// Kills a process that is playing, and looks at what the next one starts with.
Report KillAtRandom(std::uint64_t seed, int kills);

// Plays on damaged files, each in a process of its own. A save must give a battle and no error; a level must give a
// battle, or an error that names the file.
Report MutateSaves(std::uint64_t seed, int saves);
Report MutateLevels(std::uint64_t seed, int levels);

// Wins that many levels on a data folder that is read-only, and on one that is full.
Report BlockDataFolder(std::uint64_t seed, int levels);

// `good` wins that many levels from a new save at 15, 30, 60 and 120 frames a second, while the window keeps changing
// shape and taking its fingers away.
Report VaryFrameRate(std::uint64_t seed, int levels);

}  // namespace Soak
