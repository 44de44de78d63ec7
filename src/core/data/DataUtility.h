#pragma once

#include <string_view>
#include <utility>

#include "engine/save/SaveStore.h"

namespace Utilities {

// The game's one way to the saved progress. A value is a record, a list, a number, a bool or an enumeration.
struct DataUtility {
    template <class T>
    static void Save(std::string_view key, T value) {
        Engine::Saves().Save(key, std::move(value));
    }

    // Until the result is dropped. For changes that make sense only together, such as a price and what it bought.
    static Engine::SaveStore::Batch SaveAsOne() { return Engine::SaveStore::Batch(Engine::Saves()); }

    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        return Engine::Saves().Load(key, std::move(defaultValue));
    }
};

}  // namespace Utilities
