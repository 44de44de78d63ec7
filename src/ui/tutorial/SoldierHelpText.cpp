/*
 * Once the start event arrives, waits a random delay, by default 1 to 2 seconds, before hiding the
 * popup.
 */
#include "ui/tutorial/SoldierHelpText.h"

#include "core/events/ProgressionEvents.h"
#include "engine/base/Random.h"

namespace UI {

using namespace Engine;

void SoldierHelpText::OnEnable() { Listen(Events::ProgressionEvents::onStarted, &SoldierHelpText::Hide); }

void SoldierHelpText::Hide() {
    After(RealSeconds(Random().Range(delay.x, delay.y)), [this] { _popup->Hide(); });
}

}  // namespace UI
