#pragma once

#include <string_view>

#include "core/Enums.h"
#include "core/utilities/Singleton.h"

namespace Managers {

// The keys of the publisher's remote values.
struct ABTestKey {
    static constexpr std::string_view Variant = "GameDifficultyVariant";
};

// Fixes the wave variant and reads the remote difficulty variant: when the publisher is ready, and again for each
// level.
class ABTestManager : public Utilities::Singleton<ABTestManager> {
public:
    Enums::GameDifficultyVariant CurrentVariant() const { return _currentVariant; }

    void TestVariant();

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnHalcyraReadyEvent() { LoadConfig(); }
    void LoadConfig();
    void DebugChangeVariant(int config);

    Enums::GameDifficultyVariant VariantOrDefault(int value) const;
    void LogVariant(int value) const;

    Enums::GameDifficultyVariant _currentVariant = Enums::GameDifficultyVariant::Control;
    Enums::GameDifficultyVariant _default = Enums::GameDifficultyVariant::Control;
};

}  // namespace Managers
