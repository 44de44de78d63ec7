/*
 * Registers scenes that lay the game's models out in rows for looking over: figures, vehicles,
 * aircraft, props, structures and scenery. Each scene makes a Showroom, which sets up floor, light
 * and camera and then hands out places one after another through Next. The Show functions fill
 * those places. A function that shares its room with others takes it by reference, so that the
 * count of places taken carries on from one model to the next.
 */
#include "content/models/Figures.h"
#include "content/models/Props.h"
#include "content/models/Scenery.h"
#include "content/models/Vehicles.h"
#include "content/testscenes/TestScenes.h"
#include "engine/camera/Camera.h"
#include "engine/mesh/Kit.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Content {
namespace {

using namespace Models;
using Engine::Object;
using Engine::Vec3;

// A lit floor with a grid of places on it, and a camera that looks down at the whole width as steeply as the game's.
class Showroom {
public:
    // The picture is upright, so kPictureShape is height over width. The width has to hold all
    // columns and half a spacing more: 4 columns at 7 need 31.5, which makes the height 56 and
    // puts the first row at 34.72.
    Showroom(Object& scene, int columns, float spacing) : _scene(scene), _columns(columns), _spacing(spacing) {
        constexpr float kPitch = 40;
        constexpr float kDistance = 70;
        constexpr float kTile = 20;
        constexpr int kTiles = 12;
        constexpr float kPictureShape = 16.0f / 9;
        const float height = kPictureShape * spacing * (static_cast<float>(columns) + 0.5f);
        _firstRow = height * 0.62f;

        // Starts at the origin and backs off 70 along the line of sight, so the camera looks
        // straight at the origin from about 45 up and 54 behind.
        Object& eye = scene.AddChild("Eye", Engine::Euler(kPitch, 0, 0) * Engine::kForward * -kDistance);
        eye.SetEulerAngles({kPitch, 0, 0});
        // Half the height over the distance is the tangent of half the angle. A height of 56 gives
        // atan(28 / 70), about 21.8 degrees, and so a field of view of about 43.6.
        eye.Add<Engine::Camera>().fieldOfView = 2 * Engine::Degrees(std::atan(height / 2 / kDistance));

        Object& sun = scene.AddChild("Sun");
        sun.SetEulerAngles({52, 40, 0});
        auto& light = sun.Add<Engine::Light>();
        light.type = Engine::LightType::Directional;
        light.color = Engine::Color::Hex(0xFFEBC8);
        light.intensity = 0.6f;

        // In tiles, since fog is reckoned at the corners of a face.
        const Engine::Shape tile = Engine::Kit::Patch(kTile, kTile, Engine::Color::Hex(0xA9BF83)).Pitched(-90);
        AddPart(scene, MakePart("Floor", tile.Row(kTiles, {kTile, 0, 0}).Row(kTiles, {0, 0, kTile})));
    }

    // The next free place, turned to show a model's front and one side.
    Object& Next() {
        // Places fill from left to right and then start a new row nearer the camera. With 4
        // columns x runs -1.5, -0.5, 0.5, 1.5 spacings, which centres the row. At a spacing of 7
        // the fifth exhibit starts row 1 at x -10.5 and z 24.22. Nothing limits the rows, so a
        // long list can run out of the picture.
        const int row = _taken / _columns;
        const float x = static_cast<float>(_taken++ % _columns) - static_cast<float>(_columns - 1) / 2;
        Object& place =
            _scene.AddChild("Exhibit", {x * _spacing, 0, _firstRow - static_cast<float>(row) * _spacing * 1.5f});
        place.SetEulerAngles({0, 145, 0});
        return place;
    }

private:
    Object& _scene;
    int _columns;
    float _spacing;
    float _firstRow = 0;
    int _taken = 0;
};

// Goes through the enum by number with both ends included, so every value from first to last must
// be a real figure. Reordering FigureKind changes what the galleries show. The room comes by
// value, which lets a caller write it in braces.
void ShowFigures(Showroom room, FigureKind first, FigureKind last) {
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        AddFigure(room.Next(), GetFigure(static_cast<FigureKind>(i)));
    }
}

// Each piece is set at 1.2 times its own pivot, so the pieces stand a little apart and can be told
// from one another. A pivot of (1, 0, 2) goes to (1.2, 0, 2.4), while a piece at the origin stays
// there.
void ShowPieces(Object& place, const Part& remains, const std::vector<Part>& pieces) {
    constexpr float kSpread = 1.2f;
    AddPart(place, remains);
    for (const Part& piece : pieces) AddPart(place, piece.At(piece.pivot * kSpread));
}

// Every level, the first with its seats filled, and the wreck.
void ShowVehicle(Showroom& room, VehicleKind kind) {
    // Takes one place for each variant and one for the wreck. The first variant is used without a
    // check, so a vehicle needs at least one.
    const Vehicle& vehicle = GetVehicle(kind);
    Object& manned = room.Next();
    AddVehicle(manned, vehicle.variants[0]);
    // Seats are children of the exhibit, so their positions turn with it.
    for (const Vec3 seat : vehicle.seats) AddFigure(manned.AddChild("Seat", seat), GetFigure(FigureKind::EnemyRegular));
    for (std::size_t i = 1; i < vehicle.variants.size(); ++i) AddVehicle(room.Next(), vehicle.variants[i]);
    ShowPieces(room.Next(), vehicle.wreck, vehicle.wreckPieces);
}

void ShowBreakable(Showroom& room, const Breakable& prop) {
    AddPart(room.Next(), prop.whole);
    ShowPieces(room.Next(), prop.remains, prop.pieces);
}

void ShowVehicles(Object& scene) {
    using enum VehicleKind;
    Showroom room(scene, 4, 7);
    for (const VehicleKind kind : {Tank, Transport, Truck, GunCar, Boat}) ShowVehicle(room, kind);
}

void ShowAircraft(Object& scene) {
    Showroom room(scene, 3, 9);
    ShowVehicle(room, VehicleKind::Helicopter);
    AddVehicle(room.Next(), PlayerChopper());
    AddVehicle(room.Next(), RescueHelicopter());
    ShowVehicle(room, VehicleKind::Drone);
}

void ShowProps(Object& scene) {
    Showroom room(scene, 3, 5);
    for (const auto prop : {BigGasTank, SmallGasTank, ExplosiveBarrel, ExplosiveCrate, Barricade})
        ShowBreakable(room, prop());
    AddPart(room.Next(), Mine());
    AddPart(room.Next(), Coin().At(Engine::kUp));

    Object& drop = room.Next();
    // Box and parachute share one place, to be seen together as they belong.
    for (const auto part : {AirDropBox, Parachute}) AddPart(drop, part());

    const MountedGun& gun = FirstPersonGun();
    Object& mount = room.Next();
    for (const Part* part : {&gun.base, &gun.body, &gun.barrel, &gun.beltWheel}) AddPart(mount, *part);
}

void ShowStructures(Object& scene) {
    Showroom room(scene, 3, 12);
    for (const auto prop : {BreakableFarmhouse, BreakableAdobe, BreakableWarehouse, WaterTower, GuardTower, Bridge}) {
        ShowBreakable(room, prop());
    }
}

void ShowScenery(Showroom room, bool large) {
    constexpr float kLargeSize = 8.2f;  // metres, corner to corner
    for (const Scenery& model : AllScenery()) {
        // Both scenery galleries use this same test with opposite flags, so each model appears in
        // exactly one of them. A size of (4, 4, 4) is 6.93 across and small, (5, 5, 5) is 8.66 and
        // large, and exactly 8.2 counts as small.
        if ((Engine::Length(model.size) > kLargeSize) == large) AddScenery(room.Next(), model);
    }
}

}  // namespace

void RegisterGalleries() {
    using enum FigureKind;
    using Engine::World;
    World::RegisterScene("Gallery", [](Object& scene) { ShowFigures({scene, 3, 2.6f}, AllyRegular, ZombieBrute); });
    World::RegisterScene("GallerySpecials", [](Object& scene) { ShowFigures({scene, 3, 3.2f}, ZombieWalker, Dragon); });
    World::RegisterScene("GalleryVehicles", ShowVehicles);
    World::RegisterScene("GalleryAircraft", ShowAircraft);
    World::RegisterScene("GalleryProps", ShowProps);
    World::RegisterScene("GalleryStructures", ShowStructures);
    World::RegisterScene("GallerySmallScenery", [](Object& scene) { ShowScenery({scene, 4, 5}, false); });
    World::RegisterScene("GalleryLargeScenery", [](Object& scene) { ShowScenery({scene, 4, 11}, true); });
}

}  // namespace Content
