#pragma once

#include "engine/physics/Destruction.h"

namespace Props {

// Makes scenery breakable, with the destruction settings that the shared reference object has.
class BreakableObject : public Engine::Component {
public:
    static constexpr const char* kReferencePath = "References/BreakableObject";

    Engine::Ref<Engine::Structure> rigid;
    Engine::Ref<Engine::Shatter> shatter;
    Engine::Ref<Engine::Debris> debris;
    bool initialized = false;

    // Runs at assembly at the latest. A builder calls it sooner, to cut the fragments with `shatter`.
    void InitComponents();

    // Takes the reference's settings again.
    void RefreshSetup();

private:
    void OnValidate() override { InitComponents(); }
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Props
