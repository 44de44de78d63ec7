#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/Component.h"

namespace Engine {

class DrawListBuilder;

// A component that has a say in every drawn frame for as long as it is enabled.
class Drawable : public Component {
public:
    static std::span<Drawable* const> All();  // in order of enabling, with null for some that have gone

    virtual void Draw(DrawListBuilder& builder) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _slot = 0;
};

}  // namespace Engine
