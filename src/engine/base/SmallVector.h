#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Engine {

// A vector that keeps its first few elements inside itself, so that walking a short one costs no visit elsewhere in
// memory. Only for values that are copied as bytes, such as pointers.
template <class T, std::uint32_t N>
requires std::is_trivially_copyable_v<T>
class SmallVector {
public:
    SmallVector() = default;
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;
    ~SmallVector() {
        if (_data != _inline) std::allocator<T>().deallocate(_data, _capacity);
    }

    T* begin() { return _data; }
    T* end() { return _data + _size; }
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    void push_back(T value) { insert(end(), value); }

    T* insert(const T* place, T value) {
        const auto at = static_cast<std::uint32_t>(place - _data);
        if (_size == _capacity) Grow();
        std::copy_backward(_data + at, _data + _size, _data + _size + 1);
        _data[at] = value;
        ++_size;
        return _data + at;
    }

    void erase(const T* place) {
        const auto at = static_cast<std::uint32_t>(place - _data);
        std::copy(_data + at + 1, _data + _size, _data + at);
        --_size;
    }

    // The first element equal to the value, if there is one.
    void Remove(T value) {
        if (const T* found = std::find(begin(), end(), value); found != end()) erase(found);
    }

private:
    void Grow() {
        const std::uint32_t capacity = 2 * _capacity;
        T* data = std::allocator<T>().allocate(capacity);
        std::copy(_data, _data + _size, data);
        if (_data != _inline) std::allocator<T>().deallocate(_data, _capacity);
        _data = data;
        _capacity = capacity;
    }

    T* _data = _inline;
    std::uint32_t _size = 0;
    std::uint32_t _capacity = N;
    T _inline[N];
};

}  // namespace Engine
