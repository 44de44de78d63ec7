#pragma once

#include "core/utilities/Singleton.h"

namespace Managers {

// Once "Core" is up, registers the analytics back-ends and tells them that the app has started.
class GameManager : public Utilities::Singleton<GameManager> {
private:
    void OnStart() override;
};

}  // namespace Managers
