#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "soak/GoldAudit.h"

namespace Soak {

// Looks on after each of a driver's frames, and notes what must never happen, whatever the player does.
class Watchdog {
public:
    explicit Watchdog(Playtest::Driver& driver);
    ~Watchdog() { _driver.afterFrame = nullptr; }

    // Each fault is noted once, with the state of the game at that moment.
    void Note(const std::string& fault);
    const std::vector<std::string>& Faults() const { return _faults; }
    const GoldAudit& Audit() const { return _audit; }

private:
    void AfterFrame();
    void CheckLog();
    void CheckScreens();
    void CheckUnits();

    // For what may be so for a moment, while a screen fades or a level loads.
    void Limit(const std::string& fault, bool isSo, float seconds);

    Playtest::Driver& _driver;
    GoldAudit _audit;
    std::vector<std::string> _faults;
    std::map<std::string, float> _secondsSo;
    float _sinceLook = 0;  // seconds
};

}  // namespace Soak
