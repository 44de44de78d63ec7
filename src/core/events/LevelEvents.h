#pragma once

#include "core/Enums.h"
#include "engine/base/Event.h"

namespace Soldiers {
class SoldierBase;
}

namespace Events {

// The life of a level. Starting, winning and losing also move ProgressionEvents on, after their own handlers have run.
struct LevelEvents {
    LevelEvents() = delete;

    static inline Engine::Event<int> onGivePoints;
    static inline Engine::Event<int> onDeductPoints;
    static inline Engine::Event<> onConfigLoaded;  // the publisher is ready, so the game may start
    static inline Engine::Event<> onLevelStarted;
    static inline Engine::Event<> onLevelCompleted;
    static inline Engine::Event<> onLevelFailed;
    static inline Engine::Event<int> onGetTotalPoints;
    static inline Engine::Event<> onTutorialEnded;
    static inline Engine::Event<Soldiers::SoldierBase&> onCameraFollowTroops;  // a lane has released this unit
    static inline Engine::Event<Enums::WaveVariant> onWaveVariantLoaded;

    static void GivePoints(int points) { onGivePoints.Raise(points); }
    static void DeductPoints(int points) { onDeductPoints.Raise(points); }
    static void OnConfigLoaded() { onConfigLoaded.Raise(); }
    static void LevelStarted();
    static void LevelCompleted();
    static void LevelFailed();
    static void GetTotalPoints(int score) { onGetTotalPoints.Raise(score); }
    static void TutorialEnded() { onTutorialEnded.Raise(); }
    static void CameraFollowTroops(Soldiers::SoldierBase& unit) { onCameraFollowTroops.Raise(unit); }
    static void WaveVariantLoaded(Enums::WaveVariant variant) { onWaveVariantLoaded.Raise(variant); }
};

}  // namespace Events
