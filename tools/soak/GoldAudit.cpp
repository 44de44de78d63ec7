/*
 * Follows the game's gold events through a frame and, once it is over, holds the resulting books
 * against the balance and the saved goods. AfterFrame has to run after every frame, since it also
 * clears the marks for that frame. What does not agree goes to the callback as text, and the audit
 * carries on.
 */
#include "soak/GoldAudit.h"

#include "core/events/CurrencyEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Application.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "playtest/GameState.h"
#include "providers/Providers.h"
#include "soak/Progress.h"

namespace Soak {

using namespace Engine;
using namespace Events;

GoldAudit::GoldAudit(std::function<void(std::string)> reportFault) : _reportFault(std::move(reportFault)) {
    const auto hear = [this](auto& event, auto handler) { _connections.push_back(event.Connect(handler)); };
    hear(CurrencyEvents::onLoadGold, [this](int gold) { _books = {.balance = gold}; });
    hear(CurrencyEvents::onAddGold, [this](int gold) { OnAdded(gold); });
    hear(CurrencyEvents::onSpendGold, [this](int gold) { OnSpent(gold); });
    hear(UIEvents::onShowReward, [this](int gold) { OnReward(gold); });
    hear(UIEvents::onGoldValueChanged, [this](int gold) { OnMultiplied(gold); });
    hear(ProgressionEvents::onSceneLoaded, [this] { OnLevelLoaded(); });
}

void GoldAudit::AfterFrame() {
    // The first frame belongs to a game just started, so the old books go. Without a balance
    // nothing is compared.
    if (Time::Frame() == 1) _books = {};
    if (!_books.balance) return;

    const int gold = Playtest::Gold();
    if (std::exchange(_books.changed, false) && SavedGold() != gold) _reportFault("the new balance was not saved");
    // The books take over the real balance, so one difference is reported once and not on every
    // later frame.
    if (const long long due = std::exchange(*_books.balance, gold); gold != due) {
        _reportFault(Format("the balance is {0}, and by the books {1}", gold, due));
    }
    if (const auto due = std::exchange(_books.worthDue, std::nullopt); due && SavedWorth() != *due) {
        _reportFault(Format("after a purchase the goods are worth {0}, and by the books {1}", SavedWorth(), *due));
    }
}

void GoldAudit::OnLevelLoaded() {
    if (_books.owed > 0) _reportFault(Format("{0} gold of the last reward were never paid", _books.owed));
    _books = {.balance = _books.balance};
    _videos = Providers::Current().ads.rewarded.onRewarded.Connect([this] { _books.videoWatched = true; });
}

void GoldAudit::OnReward(int gold) {
    if (std::exchange(_books.rewarded, true)) _reportFault("one level was rewarded twice");
    _books.owed = gold;
    _books.videoWatched = false;
    ++_rewards;
}

void GoldAudit::OnMultiplied(int gold) {
    if (!std::exchange(_books.videoWatched, false)) _reportFault("a reward was multiplied without a video");
    if (gold < _books.owed) _reportFault(Format("a reward of {0} was multiplied to {1}", _books.owed, gold));
    _books.owed = gold;
}

void GoldAudit::OnAdded(int gold) {
    // Gold typed in on a debug build comes from no reward and leaves the debt alone.
    const bool typedIn = Application().debugBuild && Input::KeyWentDown(Key::Enter);
    if (!typedIn) {
        // A reward may come in parts: of 100 owed, 30 and 70 leave 0, and one more coin is a
        // fault.
        if (gold <= 0 || gold > _books.owed) _reportFault(Format("{0} gold were paid, of {1} owed", gold, _books.owed));
        _books.owed = std::max(_books.owed - gold, 0);
    }
    // A typed amount may be negative; -500 on a balance of 50 gives 0.
    _books.balance = std::max(_books.balance.value_or(0) + gold, 0LL);
    _books.changed = true;
}

// Raised before the goods are handed over.
void GoldAudit::OnSpent(int gold) {
    // The sum from an earlier purchase in the frame is kept: goods worth 1000 and purchases of 200
    // and 50 make 1250 due.
    _books.worthDue = _books.worthDue.value_or(SavedWorth()) + gold;
    _books.balance = _books.balance.value_or(0) - gold;
    _books.changed = true;
    ++_purchases;
}

}  // namespace Soak
