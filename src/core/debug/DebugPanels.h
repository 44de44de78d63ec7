#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// Three panels that only a debug build ever shows. Each sits beside its own canvas and takes one typed number.
namespace Utilities::Debug {

// Nothing for a text that is not a whole number, or is too large for an int. Blanks around it are allowed.
std::optional<int> ParseWholeNumber(std::string_view text);

class DebugPanel : public Engine::Component {
public:
    void OnEnter(const std::string& text);

protected:
    void ShowOn(Engine::Event<>& event) { SwitchOn(event, true); }
    void HideOn(Engine::Event<>& event) { SwitchOn(event, false); }

private:
    virtual void OnNumber(int number) = 0;

    void OnStart() override { SetShown(false); }
    void SwitchOn(Engine::Event<>& event, bool shown);
    void SetShown(bool shown);
};

// Jumps to a level. Shown during the battle.
class LevelSelector : public DebugPanel {
public:
    void Select(int levelNumber) const;

private:
    void OnEnable() override;
    void OnNumber(int number) override { Select(number); }
};

// Adds gold. Shown before the battle.
class DebugAddCoins : public DebugPanel {
public:
    void AddCoins(int amount) const;

private:
    void OnEnable() override;
    void OnNumber(int number) override { AddCoins(number); }
};

// Switches the difficulty variant and loads the level again. Shown before the battle.
class DebugChangeVariant : public DebugPanel {
private:
    void OnEnable() override;
    void OnNumber(int number) override;
};

}  // namespace Utilities::Debug
