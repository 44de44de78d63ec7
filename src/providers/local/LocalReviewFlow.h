#pragma once

#include <memory>
#include <vector>

#include "providers/ReviewFlow.h"

namespace Providers {

// A review flow that is one small dialog. Launches made while it is open share it.
class LocalReviewFlow final : public ReviewFlow {
public:
    bool requestFails = false;
    bool launchFails = false;

    std::unique_ptr<ReviewClient> CreateClient() override;

    bool IsDialogOpen() const { return !_awaitingPlayer.empty(); }
    void CloseDialog();

    void Step();

private:
    class Client;
    using Operations = std::vector<std::shared_ptr<ReviewOperation>>;

    static void Complete(Operations& operations);

    Operations _awaitingFrame;
    Operations _awaitingPlayer;
    int _tickets = 0;
};

}  // namespace Providers
