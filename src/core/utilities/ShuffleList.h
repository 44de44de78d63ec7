#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace Utilities::Helpers {

struct ShuffleList {
    ShuffleList() = delete;

    // Every order is as likely as any other.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[Engine::Random().Range(i, count)]);
    }
};

}  // namespace Utilities::Helpers
