#pragma once

namespace Engine {

// Agents make way only for others of their own medium. Land agents keep to the mesh, and water agents off it.
enum class NavMedium { Land, Water, Air };

}  // namespace Engine
