/*
 * Keeps the gold balance in memory and mirrors it to the save. A change is applied first, then
 * announced, then saved, so a listener that reads the total already sees the new one.
 */
#include "core/managers/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "core/data/DataManager.h"
#include "core/events/CurrencyEvents.h"
#include "engine/assets/Assets.h"

namespace Managers {

using Events::CurrencyEvents;

void CurrencyManager::OnCreate() {
    LoadGold();
    Singleton::OnCreate();
}

int CurrencyManager::GetStartingGold() {
    if (!settings) settings = Engine::LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);
    return settings ? settings->initialGold : 0;
}

void CurrencyManager::LoadGold() {
    const Data::DataManager& data = *Data::DataManager::Instance();
    _totalGold = data.LoadRewards().GoldCount();
    if (data.Progress().LevelCount() == 1) SaveBalance();
    CurrencyEvents::OnLoadGold(_totalGold);
}

// Not a silent query: a refusal raises the event, so TrySpend needs no notice of its own.
bool CurrencyManager::CanSpend(int amount) const {
    if (_totalGold >= amount) return true;
    CurrencyEvents::OnNotEnoughGold();
    return false;
}

void CurrencyManager::SpendGold(int amount) {
    // Widened before the minus sign, because the lowest int has no positive counterpart.
    ChangeBalance(-static_cast<long long>(amount));
    CurrencyEvents::OnSpendGold(amount);
    SaveBalance();
}

void CurrencyManager::AddGold(int amount) {
    ChangeBalance(amount);
    CurrencyEvents::OnAddGold(amount);
    SaveBalance();
}

bool CurrencyManager::TrySpend(int price) {
    if (!CanSpend(price)) return false;
    SpendGold(price);
    return true;
}

void CurrencyManager::ChangeBalance(long long change) {
    // Added as long long, so the sum cannot overflow before it is clamped: 50 - 80 gives 0, and
    // 2147483000 + 1000 gives 2147483647.
    _totalGold = static_cast<int>(std::clamp<long long>(_totalGold + change, 0, std::numeric_limits<int>::max()));
}

void CurrencyManager::SaveBalance() const { Data::DataManager::Instance()->SaveRewards(_totalGold, 0); }

}  // namespace Managers
