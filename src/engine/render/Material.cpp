/*
 * Lists a material's fields by name for whatever Fields visits them.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("overlay", overlay);
    fields("shading", shading);
}

}  // namespace Engine
