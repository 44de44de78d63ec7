#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/Game.h"

namespace Tools {

// Loads all content with the real game, and collects whatever is wrong with it: what the game itself logs on the way,
// and what only shows when one asset is held against another.
class ContentChecker {
public:
    // Starts a run of the engine, in which assets may still be replaced before Run.
    ContentChecker();

    // The problems, each told once, in the order found.
    const std::vector<std::string>& Run();

    int TemplateCount() const { return _templateCount; }
    int SceneCount() const { return _sceneCount; }

private:
    void Note(const std::string& problem);
    void StartUp();
    void AssembleTemplates();
    void AssembleScenes();
    void RunFrames(int count);

    std::vector<std::string> _problems;
    std::string _subject;  // the template or scene in hand
    std::set<std::string> _told;
    int _templateCount = 0;
    int _sceneCount = 0;
    App::Game _game;
};

}  // namespace Tools
