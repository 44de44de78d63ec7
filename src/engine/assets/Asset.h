#pragma once

#include <memory>

namespace Engine {

// A loaded asset: read-only, and shared by all its readers. Empty when it could not be loaded.
template <class T>
using Asset = std::shared_ptr<const T>;

class Fields;

}  // namespace Engine
