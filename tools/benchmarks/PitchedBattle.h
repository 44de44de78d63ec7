#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace Benchmarks {

// Keeps two armies of a fixed size at each other's throats in the running level. Whoever falls is replaced in the next
// frame, at the rear of his side. The field is as large for a thousand as for a hundred.
class PitchedBattle : public Engine::Component {
public:
    explicit PitchedBattle(int unitCount) : _ranks(unitCount) {}

    int Deaths() const { return _deaths; }
    int Shooting() const;  // units that have a target in range
    Soldiers::SoldierBase* ForemostEnemy() const;

private:
    void OnUpdate() override;

    void Bury(Soldiers::SoldierBase& fallen);
    Soldiers::SoldierBase& Recruit(std::size_t place);

    std::vector<Engine::Ref<Soldiers::SoldierBase>> _ranks;
    int _deaths = 0;
};

}  // namespace Benchmarks
