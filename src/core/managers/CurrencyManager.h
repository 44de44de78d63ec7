#pragma once

#include "core/settings/DeveloperSettings.h"
#include "core/utilities/Singleton.h"

namespace Managers {

// The player's gold. Every change is announced on CurrencyEvents and saved before the call returns.
class CurrencyManager : public Utilities::Singleton<CurrencyManager> {
public:
    Engine::Asset<Settings::DeveloperSettings> settings;  // loaded by its path if left empty

    int TotalGold() const { return _totalGold; }
    int GetStartingGold();

    void LoadGold();

    // Raises onNotEnoughGold when the answer is no.
    bool CanSpend(int amount) const;

    // The balance stops at 0 and at the largest int.
    void SpendGold(int amount);
    void AddGold(int amount);

    // A purchase: spends the price if it can be paid, and says whether it did.
    bool TrySpend(int price);

private:
    void OnCreate() override;
    void ChangeBalance(long long change);
    void SaveBalance() const;

    int _totalGold = 0;
};

}  // namespace Managers
