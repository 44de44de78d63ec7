#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "providers/ReviewFlow.h"

namespace Rating {

// Walks through the store's in-app review. Its errors are only logged.
class ReviewFlowRequester : public Engine::Component {
public:
    void Show() { Run(RequestReview()); }

    Engine::Routine RequestReview();

private:
    std::shared_ptr<Providers::ReviewClient> _client;
    std::optional<Providers::ReviewInfo> _reviewInfo;  // from a successful request until its launch has ended
};

// Stands for the review flow of the other phone platform's store.
class ReviewFlowPlaceholder : public Engine::Component {};

}  // namespace Rating
