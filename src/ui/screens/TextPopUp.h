#pragma once

#include <string>

#include "core/utilities/TweenSetup.h"
#include "engine/text/Label.h"

namespace UI::Texts {

// A label that pops in, rises and fades out by itself, in game time, and then switches its object off.
class TextPopUp : public Engine::Component {
public:
    Utilities::Tween::TweenSetup popOut;
    bool enableMoveUp = true;
    Utilities::Tween::TweenSetup moveUp;
    float heightTarget = 1;  // local units
    bool enableFadeOut = true;
    Utilities::Tween::TweenSetup fadeOut;

    // Activating the object again after a fade is the caller's task.
    void Init() { Animate(); }
    void Init(std::string text);

private:
    void OnCreate() override { _tmp = Owner().Get<Engine::Label>(); }

    void Animate();
    void PopOut();
    void MoveUp();
    void FadeOut();

    Engine::Ref<Engine::Label> _tmp;
};

}  // namespace UI::Texts
