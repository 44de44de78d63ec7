/*
 * Runs the game through its start-up, all templates and all registered scenes, and gathers the
 * problems that come up. Most reach it through the game's log: the constructor hooks Note into it,
 * and Note adds the subject in hand. So each stage must set _subject before it does anything that
 * may log. The settings are checked last, against the assets that the earlier stages have loaded.
 */
#include "check-content/ContentChecker.h"

#include "check-content/CrossChecks.h"
#include "content/Content.h"
#include "core/events/ProgressionEvents.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

namespace Tools {

using namespace Engine;

namespace {

// The most frames that start-up may take to reach the first level.
constexpr int kStartUpFrames = 300;
constexpr int kSettlingFrames = 10;  // for a load to finish, first frames to run and the loadout to be built

}  // namespace

// The callback writes to _problems, _subject and _told, so _game must stay the last member: the
// others then exist before its first line and outlive its last.
ContentChecker::ContentChecker()
    : _game({.log = [this](LogLevel level, std::string_view line) {
          if (level != LogLevel::Info) Note(std::string(line));
      }}) {}

const std::vector<std::string>& ContentChecker::Run() {
    StartUp();
    AssembleTemplates();
    AssembleScenes();

    // The settings' problems belong to no scene, so the last scene's name must not stand before
    // them.
    _subject.clear();
    CheckSettings();
    // Asked last, since a file counts as unread until all the loading above is done.
    for (const std::string& file : Assets().UnreadFiles()) Assets().Report({file, "", "is not read by anything"});
    return _problems;
}

void ContentChecker::Note(const std::string& problem) {
    // Compares the bare text, without the subject: a fault shared by five scenes is told once,
    // under the first.
    if (!_told.insert(problem).second) return;
    // A line with ".json: " in it stays as it is; another, met in scene "A", becomes: scene "A":
    // there is no sound "x".
    const bool namesItsFile = problem.find(".json: ") != std::string::npos;
    _problems.push_back(namesItsFile || _subject.empty() ? problem : Format("{0}: {1}", _subject, problem));
}

// The managers and the sound that this brings stay for the scenes that follow.
void ContentChecker::StartUp() {
    _subject = "start-up";
    bool arrived = false;
    const Connection watch = Events::ProgressionEvents::onSceneLoaded.Connect([&] { arrived = true; });
    _game.Start();
    for (int frame = 0; frame < kStartUpFrames && !arrived; ++frame) _game.Frame();
    if (!arrived) Note("does not reach the first level");
    _sceneCount = 2;  // the start-up scene and "Core"
}

void ContentChecker::AssembleTemplates() {
    for (const Template& source : Templates::All()) {
        _subject = Format("template \"{0}\"", source.Name());
        CheckNamesIn(source.Prototype());
        ++_templateCount;
    }
}

void ContentChecker::AssembleScenes() {
    for (const std::string& scene : World::RegisteredScenes()) {
        // StartUp has been through these two and has counted them.
        if (scene == Content::kStartupScene || scene == Content::kCoreScene) continue;
        _subject = Format("scene \"{0}\"", scene);
        World::LoadScene(scene, LoadMode::Single);
        RunFrames(kSettlingFrames);
        // Sets by hand the progress that follows a load, then gives its listeners frames to act.
        Events::ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded);
        RunFrames(kSettlingFrames);

        // Looks only now, so that objects made during the settling frames are checked too.
        for (const Object* root : World::Roots()) CheckNamesIn(*root);
        CheckMissionOf(scene);
        ++_sceneCount;
    }
}

void ContentChecker::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _game.Frame();
}

}  // namespace Tools
