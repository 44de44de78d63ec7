#pragma once

#include <string_view>

#include "providers/Providers.h"
#include "providers/local/EventJournal.h"
#include "providers/local/LocalAdNetwork.h"
#include "providers/local/LocalConnectivity.h"
#include "providers/local/LocalPublisher.h"
#include "providers/local/LocalReviewFlow.h"

namespace Providers {

// Providers that need no account and send nothing anywhere. They draw nothing themselves: they say what is open, and
// the game's own screens show it and hand the player's taps back.
class LocalProviders {
public:
    EventJournal journal;
    LocalPublisher publisher{journal};
    LocalConnectivity connectivity;
    LocalReviewFlow review;
    LocalAdNetwork ads;

    LocalProviders();

    ProviderSet All() { return {publisher, journal, connectivity, review, ads}; }
};

LocalProviders& Local();

// Makes a local provider misbehave, for tests and tools. False if the name or the value is not understood.
// These are switched with "on" and "off" (or "true" and "false", "1" and "0"):
//     noFill, loadFails, showFails, closedEarly    the ad network
//     offline                                      connectivity, in place of the machine's own
//     publisherStalls                              it does not report ready
//     reviewRequestFails, reviewLaunchFails
//     analyticsFails                               events are lost
// "remote.KEY" takes a whole number, which becomes the remote value KEY.
bool Script(std::string_view name, std::string_view value);

}  // namespace Providers
