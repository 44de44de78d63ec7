/*
 * Runs the content checker once, prints each problem on its own line and then a tally, and exits
 * with failure if there was any.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "check-content/ContentChecker.h"

int main() {
    Tools::ContentChecker checker;
    const std::vector<std::string>& problems = checker.Run();
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("Checked {} templates and {} scenes. Problems: {}\n", checker.TemplateCount(), checker.SceneCount(),
               problems.size());
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
