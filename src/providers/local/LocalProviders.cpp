/*
 * Holds the one set of local providers, moves them on each frame and lets a test switch their
 * faults by name. Creating the set also puts a clock component into the world, whose updates call
 * the Step methods in which postponed answers are given. Script writes straight into the same set.
 */
#include "providers/local/LocalProviders.h"

#include <charconv>
#include <map>

#include "engine/base/Facility.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Providers {
namespace {

// Lends the local providers the frames in which they finish what was asked of them.
class LocalProviderClock : public Engine::Component {
    void OnUpdate() override {
        LocalProviders& local = Local();
        local.publisher.Step();
        local.connectivity.Step();
        local.review.Step();
        local.ads.Step();
    }
};

bool ScriptRemoteValue(std::string_view key, std::string_view value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be one number that fits an int: "12" passes, while "12x" stops before
    // the end and an empty text gives an error.
    if (error != std::errc() || end != value.data() + value.size()) return false;
    Local().publisher.SetRemoteValue(key, number);
    return true;
}

}  // namespace

LocalProviders::LocalProviders() {
    Engine::World::PersistentRoot().AddChild("LocalProviders").Add<LocalProviderClock>();
}

LocalProviders& Local() { return Engine::Facility<LocalProviders>(); }

bool Script(std::string_view name, std::string_view value) {
    constexpr std::string_view kRemote = "remote.";
    if (name.starts_with(kRemote)) return ScriptRemoteValue(name.substr(kRemote.size()), value);

    const bool on = value == "on" || value == "true" || value == "1";
    // Any other word is refused before a switch is touched.
    if (!on && value != "off" && value != "false" && value != "0") return false;

    LocalProviders& local = Local();
    if (name == "offline") {
        // The sense is reversed: "on" pretends there is no connection. "off" pretends there is
        // one, and does not go back to asking the interfaces.
        local.connectivity.Pretend(!on);
        return true;
    }
    const std::map<std::string_view, bool*> switches{
        {"noFill", &local.ads.faults.noFill},
        {"loadFails", &local.ads.faults.loadFails},
        {"showFails", &local.ads.faults.showFails},
        {"closedEarly", &local.ads.faults.closedEarly},
        {"publisherStalls", &local.publisher.stalls},
        {"reviewRequestFails", &local.review.requestFails},
        {"reviewLaunchFails", &local.review.launchFails},
        {"analyticsFails", &local.journal.losesEvents},
    };
    const auto entry = switches.find(name);
    if (entry == switches.end()) return false;
    *entry->second = on;
    return true;
}

}  // namespace Providers
