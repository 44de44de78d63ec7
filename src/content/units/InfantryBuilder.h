#pragma once

#include "content/models/Figures.h"
#include "content/units/FigureGraphs.h"
#include "engine/assets/Asset.h"

namespace Settings {
struct SoldierStats;
}

namespace Content {

enum class Side { Blue, Red };

// What sets one kind of unit on foot apart from the others.
struct InfantryKind {
    enum class Duty {
        Field,      // walks
        Passenger,  // walks once its vehicle has put it down
        Sentry,     // fights from where it is put
        Target,     // stands there, harmless
    };

    struct Blow {
        int damage = 0;
        float period = 1;  // seconds
        float reach = 0;   // metres
    };

    const char* name;
    const char* stats;  // an asset in "troops"
    Models::FigureKind figure;
    Clips::Attack attack = Clips::Attack::Recoil;
    Clips::Gait gait = Clips::Gait::March;
    Blow blow{};  // of a zombie, whose attack is Strike
    Duty duty = Duty::Field;
    bool fallsApart = false;  // in place of becoming a ragdoll
};

// The template builder of one kind. What its copies share is made with the first of them.
class InfantryBuilder {
public:
    InfantryBuilder(const InfantryKind& kind, Side side) : _kind(kind), _side(side) {}

    void operator()(Engine::Object& root);

private:
    bool IsBlue() const { return _side == Side::Blue; }
    bool IsZombie() const { return _kind.attack == Clips::Attack::Strike; }
    bool Walks() const {
        return _kind.duty == InfantryKind::Duty::Field || _kind.duty == InfantryKind::Duty::Passenger;
    }
    const Models::Figure& Figure() const { return Models::GetFigure(_kind.figure); }

    void Prepare();
    void AddUnit(Engine::Object& root) const;
    Models::FigureObjects AddModel(Engine::Object& root) const;
    Engine::Object& AddHitCollision(Engine::Object& root) const;
    void AddSenses(Engine::Object& root) const;
    void AddGun(Engine::Object& root, Engine::Object& muzzle) const;
    void AddClaws(Engine::Object& root) const;
    void AddRagdoll(const Models::FigureObjects& objects) const;
    void AddLooseParts(Engine::Object& root) const;
    void AddMarkers(Engine::Object& root) const;

    InfantryKind _kind;
    Side _side;
    Engine::Asset<Settings::SoldierStats> _stats;
    SharedGraph _graph;
};

}  // namespace Content
