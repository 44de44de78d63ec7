/*
 * Starts a level behind an opaque curtain, fades it out, and covers or uncovers the screen on
 * request.
 */
#include "ui/screens/LevelCurtain.h"

#include "core/events/UIEvents.h"

namespace UI {

using namespace Engine;

void LevelCurtain::OnEnable() { Listen(Events::UIEvents::onShowCurtain, &LevelCurtain::ShowCurtain); }

void LevelCurtain::OnStart() {
    ScreenUI::OnStart();
    // Has to follow the base start, which can set alpha to 0; the hide then fades down from 1.
    if (auto* group = CanvasGroup()) group->alpha = 1;
    HideScreen();
}

void LevelCurtain::ShowCurtain(bool visible, const Callback& callback) {
    if (visible) {
        FadeIn({}, callback);
    } else {
        HideScreen();
    }
}

}  // namespace UI
