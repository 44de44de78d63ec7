#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace Soldiers {

// What a detector has reported, each once, in order of entry. Entries whose object has been destroyed are passed over.
template <class T>
class TargetList {
public:
    void Add(T& target) {
        if (std::ranges::find(_targets, Engine::Ref<T>(target)) == _targets.end()) _targets.emplace_back(target);
    }

    // False if it was not listed.
    bool Remove(T& target) {
        const auto found = std::ranges::find(_targets, Engine::Ref<T>(target));
        if (found == _targets.end()) return false;
        _targets.erase(found);
        return true;
    }

    void Clear() { _targets.clear(); }

    template <class Test>
    T* First(Test test) const {
        for (const Engine::Ref<T>& target : _targets) {
            if (target && test(*target)) return target.Get();
        }
        return nullptr;
    }

    template <class Test>
    std::vector<T*> All(Test test) const {
        std::vector<T*> matches;
        for (const Engine::Ref<T>& target : _targets) {
            if (target && test(*target)) matches.push_back(target.Get());
        }
        return matches;
    }

private:
    std::vector<Engine::Ref<T>> _targets;
};

}  // namespace Soldiers
