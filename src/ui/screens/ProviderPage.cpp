/*
 * Asks its provider in each late update and switches the page to match.
 */
#include "ui/screens/ProviderPage.h"

#include "engine/input/Input.h"

namespace UI {

void ProviderPage::OnLateUpdate() {
    const bool open = isOpen();
    if (open != page->ActiveSelf()) {
        page->SetActive(open);
        // Held fingers are cancelled before onOpened is raised, and onOpened comes before that
        // frame's onFrame.
        if (open && takesAllTouches) Engine::Input::CancelAllFingers();
        if (open) onOpened.Raise();
    }
    if (open) onFrame.Raise();
}

}  // namespace UI
