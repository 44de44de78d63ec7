#pragma once

namespace Engine {

// Agents make way only for others of their own medium. Land agents keep to the mesh; the rest take no notice of it.
enum class NavMedium { Land, Water, Air };

}  // namespace Engine
