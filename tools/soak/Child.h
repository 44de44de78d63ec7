#pragma once

#include <functional>
#include <string>

namespace Soak {

// Runs `work` in a copy of this process. Gives the fault that it returned, or else how the process died; nothing when
// all went well. One that uses minutes of processor time is taken to hang.
std::string RunInChild(const std::function<std::string()>& work);

// What RunInChild gives for a process that a signal ended.
std::string DeathBy(int signal);

}  // namespace Soak
