#pragma once

namespace Engine {

// Agents make way only for agents and obstacles of their own medium. Land agents keep to the mesh; the others head
// straight for their destination at the height they have.
enum class NavMedium { Land, Water, Air };

}  // namespace Engine
