/*
 * Copies the destruction components of a shared reference object onto this one and removes the
 * object's own collider. It does so once, guarded by `initialized`, until RefreshSetup clears the
 * flag. At run time it sets the layer and holds the body still.
 */
#include "battle/props/BreakableObject.h"

#include "core/Tags.h"
#include "core/utilities/ComponentCopier.h"
#include "core/utilities/CustomLogger.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Props {

using namespace Engine;

namespace {

template <class T>
T* CopyOnto(Object& object, const Object& reference) {
    // Without a source the object keeps what it has, which may be null. Otherwise an existing
    // component is overwritten and a missing one added.
    const T* source = reference.Get<T>();
    T* existing = object.Get<T>();
    if (!source) return existing;
    return existing ? Utilities::ComponentCopier::GetCopyOf(*existing, *source)
                    : &Utilities::ComponentCopier::AddComponent(object, *source);
}

}  // namespace

void BreakableObject::OnCreate() { Owner().layer = Layers::kDestructible; }

void BreakableObject::OnStart() {
    if (auto* body = Owner().Get<Rigidbody>()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
}

void BreakableObject::InitComponents() {
    // The flag is set before the lookup, so a missing reference is warned about once and tried
    // again through RefreshSetup.
    if (std::exchange(initialized, true)) return;
    const Template reference = Templates::Find(kReferencePath);
    if (!reference) {
        CustomLogger::LogWarning(*this, Format("The reference object \"{0}\" is missing", kReferencePath));
        return;
    }

    Object& object = Owner();
    const bool hadDebris = object.Get<Debris>() != nullptr;
    rigid = CopyOnto<Structure>(object, reference.Prototype());
    shatter = CopyOnto<Shatter>(object, reference.Prototype());
    debris = CopyOnto<Debris>(object, reference.Prototype());
    CustomLogger::Log(*this,
                      object.name + (hadDebris ? "'s components has been updated!" : " is now a Breakable Object!"));

    // The fragments bring their own colliders.
    if (auto* collider = object.Get<Collider>()) {
        collider->SetEnabled(false);
        collider->Remove();
    }
}

void BreakableObject::RefreshSetup() {
    initialized = false;
    InitComponents();
}

}  // namespace Props
