/*
 * Runs the one trial that the command line names, prints its faults and figures, and exits with 0
 * for no faults, 1 for some and 2 for bad arguments.
 */
#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>

#include "soak/Trials.h"

namespace {

struct Trial {
    std::string_view name;
    Soak::Report (*run)(std::uint64_t seed, int count);
    int count;
    std::string_view unit;
};

constexpr std::array kTrials{
    Trial{"monkey", Soak::PlayMonkey, 600, "minutes"}, Trial{"loads", Soak::LoadLevels, 100, "loads"},
    Trial{"kills", Soak::KillAtRandom, 200, "kills"},  Trial{"saves", Soak::MutateSaves, 300, "files"},
    Trial{"levels", Soak::MutateLevels, 500, "files"}, Trial{"folder", Soak::BlockDataFolder, 3, "levels"},
    Trial{"rates", Soak::VaryFrameRate, 22, "levels"},
};

template <class Number>
bool Read(const char* text, Number& number) {
    std::istringstream stream(text);
    // eof() turns down text with something left after the number, such as 12x. A number too large
    // for the type already fails at the extraction.
    return stream >> number && stream.eof() && number > 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto trial = std::ranges::find(kTrials, std::string_view(argc > 1 ? argv[1] : ""), &Trial::name);
    int count = trial == kTrials.end() ? 0 : trial->count;
    std::uint64_t seed = 1;
    // A count of 0 means that no trial has that name, so trial is not dereferenced further down.
    // argc is tested before each Read, so that only arguments that are there are read.
    if (count == 0 || argc > 4 || (argc > 2 && !Read(argv[2], count)) || (argc > 3 && !Read(argv[3], seed))) {
        std::cerr << "usage: soak TRIAL [COUNT [SEED]]\n";
        for (const Trial& each : kTrials)
            std::cerr << "  " << each.name << ": " << each.count << ' ' << each.unit << '\n';
        return 2;
    }

    const Soak::Report report = trial->run(seed, count);
    for (const std::string& fault : report.faults) std::cout << "FAULT " << fault << '\n';
    std::cout << report.figures << '\n' << report.faults.size() << " faults\n";
    return report.faults.empty() ? 0 : 1;
}
