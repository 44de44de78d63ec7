#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// Keeps the objects of spent components for reuse.
template <class T>
class ObjectPool {
public:
    struct Setup {
        std::function<T&()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onRelease;
        int defaultCapacity = 10;
        int maxSize = 10000;  // an item released into a full pool is destroyed
    };

    explicit ObjectPool(Setup setup) : _setup(std::move(setup)) { _idle.reserve(std::max(_setup.defaultCapacity, 0)); }

    // The item released last, or else a new one.
    T& Take() {
        while (!_idle.empty() && !_idle.back()) _idle.pop_back();
        T& item = _idle.empty() ? _setup.create() : *_idle.back();
        if (!_idle.empty() && _idle.back() == &item) _idle.pop_back();
        if (_setup.onTake) _setup.onTake(item);
        return item;
    }

    // Releasing an item twice does nothing more: it must never be handed to two takers.
    void Release(T& item) {
        if (std::ranges::find(_idle, Ref<T>(item)) != _idle.end()) return;
        if (IdleCount() < _setup.maxSize) {
            _idle.emplace_back(item);
        } else {
            item.Owner().Destroy();
        }
        if (_setup.onRelease) _setup.onRelease(item);
    }

    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    Setup _setup;
    std::vector<Ref<T>> _idle;
};

}  // namespace Engine
