/*
 * Plays a script from standard input, line by line, on one driver that is set up from the flags.
 * It stops at the first command that fails and reports its line. The exit code is 0 when the whole
 * script ran, 1 for a failed command and 2 for flags that cannot be read.
 */
#include <iostream>
#include <optional>
#include <span>
#include <sstream>

#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

constexpr const char* kUsage = "usage: playtest [--save DIR] [--seed N] [--size WxH] [--fps N] [--debug] < script";
constexpr float kLargestPicture = 8192;  // pixels

std::optional<Playtest::Options> ReadOptions(std::span<char*> arguments) {
    Playtest::Options options{.echoLog = true};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--debug") {
            options.debugBuild = true;
            continue;
        }
        // The flags below need a value, so one that ends the command line is refused.
        if (++i == arguments.size()) return {};

        std::istringstream value(arguments[i]);
        if (flag == "--save") {
            options.dataFolder = value.str();
        } else if (flag == "--seed") {
            value >> options.seed;
        } else if (flag == "--size") {
            Engine::Vec2& size = options.pictureSize;
            char times = 0;
            value >> size.x >> times >> size.y;
            if (times != 'x' || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestPicture) return {};
        } else if (flag == "--fps") {
            int rate = 0;
            // The rate must be at least 1, since it divides: 50 gives a step of 0.02 seconds.
            if (!(value >> rate) || rate < 1) return {};
            options.frameStep = 1.0f / static_cast<float>(rate);
        } else {
            return {};
        }
        // Catches a value that could not be read as a number, such as a seed of letters.
        if (!value) return {};
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ReadOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << kUsage << '\n';
        return 2;
    }

    Playtest::Driver driver(*options);
    driver.Start();
    int lineNumber = 1;
    for (std::string line; std::getline(std::cin, line); ++lineNumber) {
        if (Playtest::RunCommand(driver, line)) continue;
        std::cerr << "playtest: line " << lineNumber << ", " << line << ": " << driver.Failure() << '\n';
        return 1;
    }
    return 0;
}
