#pragma once

#include <string_view>

#include "core/utilities/Singleton.h"

namespace Managers {

// Passes each change of the connection on to the game and to analytics.
class InternetConnectionManager : public Utilities::Singleton<InternetConnectionManager> {
private:
    void OnEnable() override;

    void NetworkStateChanged(bool connected, std::string_view message);
};

}  // namespace Managers
