#pragma once

#include <string>

// Readings of the running game. None of them changes it, not even by creating a manager that is not there yet.
namespace Playtest {

// All of them, as one line of JSON.
std::string StateJson();

}  // namespace Playtest
