#pragma once

#include "engine/base/Event.h"

namespace Events {

// Changes to the gold balance, raised after the balance has changed.
struct CurrencyEvents {
    CurrencyEvents() = delete;

    static inline Engine::Event<int> onLoadGold;   // the balance
    static inline Engine::Event<int> onSpendGold;  // the amount
    static inline Engine::Event<int> onAddGold;    // the amount
    static inline Engine::Event<> onNotEnoughGold;

    static void OnLoadGold(int balance) { onLoadGold.Raise(balance); }
    static void OnSpendGold(int amount) { onSpendGold.Raise(amount); }
    static void OnAddGold(int amount) { onAddGold.Raise(amount); }
    static void OnNotEnoughGold() { onNotEnoughGold.Raise(); }
};

}  // namespace Events
