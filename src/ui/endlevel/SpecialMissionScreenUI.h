#pragma once

#include <string_view>

#include "core/data/Records.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/ScreenUI.h"

namespace UI {

// Announces the coming special mission. The first is free, later ones cost a video, and any can be skipped: the first
// of these choices holds.
class SpecialMissionScreenUI : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Image> panel;
    Engine::Color black = Engine::kBlack;  // the panel's colour for an announced mission
    Engine::Color green{0, 1, 0, 1};       // and in the variants that announce none
    Engine::Ref<Engine::Object> icons;     // its children: night, escape, attack, and the variants' icon
    Engine::Ref<Engine::Label> header;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> adButton;

    void LoadNextLevel();
    void AdCompleted() { LoadNextLevel(); }
    void SkipLevel();

    long long SpecialMissionCounter() const;
    int SpecialMissionIndex() const;  // 0 when the list is empty

private:
    enum class Icon { Night, Escape, Attack, Variant };

    void OnEnable() override;
    void OnStart() override;

    void Show() { ShowScreen(); }
    void SetButton();
    void Init();
    void Announce(std::string_view mission, int played, Icon icon);
    void SetIcon(Icon icon);

    Managers::Data::Types::SpecialMissionData _specialMissiondata;
    bool _clicked = false;
    Enums::WaveVariant _waveVariant = Enums::WaveVariant::Control;
};

}  // namespace UI
