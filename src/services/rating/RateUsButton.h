/*
 * A click asks for a review at once, skipping the manager's level check and delay.
 */
#pragma once

#include "services/ClickHandler.h"
#include "services/rating/RateUsManager.h"

namespace Rating {

class RateUsButton : public Utilities::ClickHandler {
    void OnClick() override { RateUsManager::Instance()->Request(); }
};

}  // namespace Rating
