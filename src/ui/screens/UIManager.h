#pragma once

#include "core/Enums.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/indicators/TroopLocationIndicator.h"

namespace UI {

// The root of a level's canvas.
class UIManager : public Engine::Component {
public:
    Engine::Ref<Engine::Object> tapToStart;  // a fallback for a game with no tutorial manager; otherwise switched off
    Engine::Ref<TroopLocaltionIndicatorHandler> troopLocator;
    Enums::MissionType missionType = Enums::MissionType::Defense;  // read from the battle in the first frame

    Enums::MissionType MissionType() const { return missionType; }

    void EnableTroopLocator();
    static void SetGroup(Engine::CanvasGroup& group, bool visible, bool tween);

private:
    void OnStart() override;
};

}  // namespace UI
