/*
 * Answers review requests with operations that finish later. Each waits in one of two queues: Step
 * completes those that need only a frame, failures included, and CloseDialog those that wait for
 * the player. The dialog counts as open while the second queue holds anything.
 */
#include "providers/local/LocalReviewFlow.h"

namespace Providers {

class LocalReviewFlow::Client final : public ReviewClient {
public:
    explicit Client(LocalReviewFlow& flow) : _flow(flow) {}

    std::shared_ptr<const ReviewOperation> RequestFlow() override {
        if (_flow.requestFails) return Begin(_flow._awaitingFrame, {.error = ReviewError::RequestFailed});
        // Counts up before use, so the first ticket is 1 and LaunchFlow can refuse 0 as one that
        // was not given out.
        return Begin(_flow._awaitingFrame, {.info = {++_flow._tickets}});
    }

    std::shared_ptr<const ReviewOperation> LaunchFlow(ReviewInfo info) override {
        if (_flow.launchFails || info.ticket == 0) {
            return Begin(_flow._awaitingFrame, {.error = ReviewError::LaunchFailed});
        }
        return Begin(_flow._awaitingPlayer, {});
    }

private:
    static std::shared_ptr<const ReviewOperation> Begin(Operations& queue, ReviewOperation outcome) {
        // The queue and the caller share the operation, so the caller still sees done after
        // Complete has emptied the queue.
        return queue.emplace_back(std::make_shared<ReviewOperation>(outcome));
    }

    LocalReviewFlow& _flow;
};

std::unique_ptr<ReviewClient> LocalReviewFlow::CreateClient() { return std::make_unique<Client>(*this); }

void LocalReviewFlow::CloseDialog() { Complete(_awaitingPlayer); }

void LocalReviewFlow::Step() { Complete(_awaitingFrame); }

void LocalReviewFlow::Complete(Operations& operations) {
    for (const auto& operation : operations) operation->done = true;
    operations.clear();
}

}  // namespace Providers
