#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "ui/screens/ScreenUI.h"

namespace UI::ProgressionBar {

enum class ProgressionBarDotType { Done, Current, Next };

// One level of a theme. Its object's children are its looks, in the order of the types.
class ProgressionBarDot : public Engine::Component {
public:
    void SetProgressionBarDot(ProgressionBarDotType type) { EnableChild(static_cast<int>(type)); }

private:
    void EnableChild(int index);
};

struct ThemeImage {
    std::string name;
    Engine::Sprite sprite;
};

// Before a level starts, shows how far the player has come between this theme and the next.
class ProgressionBarUI : public Core::ScreenUI {
public:
    // A theme's special mission has a dot of its own, here, between those of its fifth and sixth level.
    static constexpr int kSpecialMissionDot = 5;

    Engine::Ref<Engine::Image> currentTheme;
    Engine::Ref<Engine::Image> nextTheme;
    std::vector<ThemeImage> themeImages;  // in the order of the themes
    Engine::Ref<Engine::Object> dots;     // each child has a ProgressionBarDot

private:
    void OnEnable() override;
    void OnStart() override;

    void InitializeImages(int theme);
    void InitializeDots(int sceneIndex);
    void Show();
    void StopShowing() { _stopShowing = true; }

    bool _stopShowing = false;
};

}  // namespace UI::ProgressionBar
