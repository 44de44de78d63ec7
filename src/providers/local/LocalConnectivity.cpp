/*
 * Turns the state of the machine's network interfaces, or a pretended answer in its place, into
 * onChanged reports. Step looks at most once in five seconds of real time and reports only a
 * change from the last answer.
 */
#include "providers/local/LocalConnectivity.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Providers {
namespace {

constexpr Engine::Duration kCheckInterval = Engine::RealSeconds(5);

bool HasRunningInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool running = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = found || (running && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(first);
    return found;
}

}  // namespace

void LocalConnectivity::Pretend(bool connected) {
    _pretended = connected;
    _nextCheck = {};
}

void LocalConnectivity::Step() {
    // Without handlers the check is put off, so no change is used up unheard.
    if (!onChanged.HasHandlers() || !_nextCheck.HasPassed()) return;
    _nextCheck = Engine::Deadline(kCheckInterval);
    const bool connected = _pretended ? *_pretended : HasRunningInterface();
    // _connected starts out true, so a first check that finds a connection raises nothing.
    if (std::exchange(_connected, connected) == connected) return;
    onChanged.Raise(connected, connected ? "A network interface is up" : "No network interface is up");
}

}  // namespace Providers
