/*
 * A click opens the privacy page of whichever publisher is current.
 */
#pragma once

#include "providers/Providers.h"
#include "services/ClickHandler.h"

namespace Utilities {

class PrivacyPolicyButton : public ClickHandler {
    void OnClick() override { Providers::Current().publisher.OpenPrivacyPage(); }
};

}  // namespace Utilities
