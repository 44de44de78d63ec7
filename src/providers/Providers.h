#pragma once

#include "providers/AdNetwork.h"
#include "providers/Connectivity.h"
#include "providers/GameAnalytics.h"
#include "providers/Publisher.h"
#include "providers/ReviewFlow.h"

namespace Providers {

// The outside services that the game talks to.
struct ProviderSet {
    Publisher& publisher;
    GameAnalytics& analytics;
    Connectivity& connectivity;
    ReviewFlow& review;
    AdNetwork& ads;
};

// Plugs in the providers for this run, before the first scene. They must outlast it.
void Use(const ProviderSet& providers);

// The providers in use: the local ones, unless others were plugged in.
const ProviderSet& Current();

}  // namespace Providers
