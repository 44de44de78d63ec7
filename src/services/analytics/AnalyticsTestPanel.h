#pragma once

#include "engine/text/Label.h"
#include "services/ClickHandler.h"

namespace Analytics {

// Sends a made-up level event, for a test scene.
class AnalyticsButton : public Utilities::ClickHandler {
public:
    enum class Progression { Started, Completed, Failed };

    Progression progression = Progression::Started;

private:
    void OnClick() override;
};

}  // namespace Analytics

namespace Utilities {

// Shows the last level event in the label on its own object.
class OrvaneSDKTestLogger : public Engine::Component {
private:
    void OnCreate() override { _text = Owner().Get<Engine::Label>(); }
    void OnEnable() override;

    Engine::Ref<Engine::Label> _text;
};

}  // namespace Utilities
