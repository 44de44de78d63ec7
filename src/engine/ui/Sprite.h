#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Math.h"

namespace Engine {

// Names a picture: Sprite("coin") is the asset "icons/coin.svg". May be empty. Nothing is read until it is needed.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : _name(std::move(name)) {}

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return _name; }
    std::string File() const { return "icons/" + _name + ".svg"; }

    // Reference pixels, as the file states them. A file that is missing or states none is a logged error, and zero.
    Vec2 Size() const;

private:
    std::string _name;
};

// For data files, which give a sprite by its name.
bool FindByName(std::string_view name, Sprite& found);

}  // namespace Engine
