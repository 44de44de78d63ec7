#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "platform/gl/GlRenderer.h"

namespace Platform {

// Takes pictures of the running engine on a machine with no display.
class Offscreen {
public:
    explicit Offscreen(Quality quality = Quality::Fine);
    ~Offscreen();

    // Draws what the main camera and the screens show now into a PNG file. When that fails, Error() says why.
    std::optional<Engine::DrawStats> Shoot(const std::string& path, int width, int height);

    const std::string& Error() const { return _error; }

private:
    struct Context;
    std::unique_ptr<Context> _context;
    std::string _error;
};

}  // namespace Platform
