/*
 * Holds two panels for levels that cannot be played. One shows itself at its start and leads on to
 * the next level behind the curtain; the other shows itself only if Problem returns a text.
 */
#include "ui/screens/NotLoadedUI.h"

#include "core/events/UIEvents.h"
#include "core/managers/SettingsManager.h"
#include "engine/assets/Assets.h"

namespace UI {

using namespace Engine;
using Events::UIEvents;

void LevelNotLoadedUI::OnStart() {
    ScreenUI::OnStart();
    ShowScreen();
}

void LevelNotLoadedUI::GoOn() {
    // The first press sets _taken, so a second press during the curtain's fade cannot load another
    // level.
    if (std::exchange(_taken, true)) return;
    UIEvents::ShowCurtain(true, [] { UIEvents::NextLevelLoad(); });
}

std::string StartUpProblemUI::Problem() {
    const std::string file = Format("{0}.json", Settings::LevelSettings::kPath);
    if (const auto& settings = Managers::SettingsManager::LevelSettings()) {
        const std::string problem = settings->Unplayable();
        return problem.empty() ? "" : Format("{0}: {1}", file, problem);
    }
    std::string problems;
    for (const AssetProblem& problem : Assets().Problems()) {
        if (problem.file != file) continue;
        problems += Format("{0}{1}: {2}{3}{4}", problems.empty() ? "" : "\n", file, problem.field,
                           problem.field.empty() ? "" : " ", problem.text);
    }
    // Settings that are absent with no recorded problem still need a text, because an empty result
    // means that a level can be loaded.
    return problems.empty() ? file + ": cannot be read" : problems;
}

void StartUpProblemUI::OnStart() {
    ScreenUI::OnStart();
    const std::string problem = Problem();
    if (problem.empty()) return;
    if (details) details->text = problem;
    ShowScreen();
}

}  // namespace UI
