#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A class's own name, without namespaces or template arguments.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Engine
