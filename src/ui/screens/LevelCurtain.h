#pragma once

#include "ui/screens/ScreenUI.h"

namespace UI {

// Covers a change of scenes. A level starts behind its curtain, which then fades out by itself.
class LevelCurtain : public Core::ScreenUI {
private:
    void OnEnable() override;
    void OnStart() override;

    // The callback runs once the curtain is opaque, and never for a hide.
    void ShowCurtain(bool visible, const Engine::Callback& callback);
};

}  // namespace UI
