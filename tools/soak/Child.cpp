/*
 * Forks, lets the child do the work and send its fault back through a pipe, and reads that before
 * it collects the exit status. A crash or a hang thus ends the child alone, and comes back as
 * text.
 */
#include "soak/Child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/base/Format.h"

namespace Soak {

namespace {

constexpr rlim_t kProcessorSeconds = 120;

[[noreturn]] void BeTheChild(const std::function<std::string()>& work, int pipe) {
    const rlimit patience{kProcessorSeconds, kProcessorSeconds + 1};
    setrlimit(RLIMIT_CPU, &patience);
    const std::string fault = work();
    std::fflush(nullptr);
    _exit(write(pipe, fault.data(), fault.size()) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

std::string DeathBy(int signal) { return Engine::Format("the process died: {0}", strsignal(signal)); }

std::string RunInChild(const std::function<std::string()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "no pipe could be made";
    const auto [reading, writing] = ends;
    // Buffered output would otherwise be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) BeTheChild(work, writing);
    // While the parent holds a writing end too, the read below would never meet the end of the
    // data.
    close(writing);

    // Emptied before the wait, as a child with more to say than the pipe holds would block.
    std::string fault;
    std::array<char, 1024> buffer{};
    for (ssize_t size = 0; (size = read(reading, buffer.data(), buffer.size())) > 0;) fault.append(buffer.data(), size);
    close(reading);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return "no process could be made";
    if (WIFSIGNALED(status)) return DeathBy(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? fault : Engine::Format("the process exited with {0}", WEXITSTATUS(status));
}

}  // namespace Soak
