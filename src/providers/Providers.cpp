/*
 * Keeps one set of services for the whole program, filled with the local ones at the first request
 * if none was plugged in.
 */
#include "providers/Providers.h"

#include <optional>

#include "engine/base/Facility.h"
#include "providers/local/LocalProviders.h"

namespace Providers {

// The set consists of references, which cannot be reassigned, so it is built anew in place.
void Use(const ProviderSet& providers) { Engine::Facility<std::optional<ProviderSet>>().emplace(providers); }

const ProviderSet& Current() {
    const auto& providers = Engine::Facility<std::optional<ProviderSet>>();
    if (!providers) Use(Local().All());
    return *providers;
}

}  // namespace Providers
