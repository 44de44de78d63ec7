#pragma once

#include <memory>

namespace Providers {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

// What a successful request hands out, and a launch needs.
struct ReviewInfo {
    int ticket = 0;
};

// A step of the review flow, which the provider completes in a later frame.
struct ReviewOperation {
    bool done = false;
    ReviewError error = ReviewError::NoError;
    ReviewInfo info;
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;

    // Completes when the player has left the dialog, and never tells what they did there.
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow(ReviewInfo info) = 0;
};

// The store's in-app review.
class ReviewFlow {
public:
    virtual ~ReviewFlow() = default;
    virtual std::unique_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace Providers
