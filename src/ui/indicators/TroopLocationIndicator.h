#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Soldiers {
class SoldierBase;
}

namespace UI {

// One unit's marker. It keeps nothing that it is told, so it stays where its template puts it.
class TroopLocationIndicator : public Engine::Component {
public:
    void Init(const Engine::Object& /*target*/, Engine::Color, Engine::Vec3 /*offset*/, float /*maxDistanceFromCamera*/,
              Engine::Vec2 /*minMaxScale*/) {}
};

// Keeps a marker for every living unit. Dormant: its object is inactive until UIManager::EnableTroopLocator.
class TroopLocaltionIndicatorHandler : public Engine::Component {
public:
    Engine::Template indicatorPrefab;
    Engine::Template indicatorWidePrefab;  // for trucks
    Engine::Color red{1, 0, 0, 1};         // for enemy infantry and trucks
    Engine::Color blue{0, 0, 1, 1};        // for every other unit
    Engine::Vec3 offset{0, 0.3f, 0};
    float maxCameraDistance = 20;
    Engine::Vec2 minMaxScale{0.5f, 1.1f};

private:
    struct Marker {
        Engine::Ref<Soldiers::SoldierBase> unit;
        Engine::Ref<Engine::Object> object;
    };

    void OnEnable() override;

    void DetectSoldier(Soldiers::SoldierBase& unit);
    void StopDetectingSoldier(Soldiers::SoldierBase& unit);

    std::vector<Marker> _markers;
};

}  // namespace UI
