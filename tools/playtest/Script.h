#pragma once

#include <string>

namespace Playtest {

class Driver;

// Carries out one line of a playtest script; docs/playtest.md lists the commands. Blank lines and those that begin
// with # do nothing. On false, the driver's Failure() says why.
bool RunCommand(Driver& driver, const std::string& line);

}  // namespace Playtest
