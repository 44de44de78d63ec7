#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace Soldiers::Tutorial {

// The tutorial's practice targets are the enemies below this object. The fall of the last one ends the tutorial.
class StaticSoldiers : public Engine::Component {
public:
    // Ends the tutorial now, unless it has ended already.
    void StartActualWave();

private:
    void OnCreate() override;
    void OnEnable() override;

    void RemoveSoldier(SoldierBase& soldier);

    std::vector<Engine::Ref<SoldierBase>> _redSoldiers;
    bool _noMoreSoldiers = false;
};

}  // namespace Soldiers::Tutorial
