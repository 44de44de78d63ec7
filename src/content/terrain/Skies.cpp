/*
 * Sets up a level's light and sky, and registers the environments that tint them. AddSky
 * overwrites the current lighting, adds the sun and a manager that holds the day and night
 * colours, and adds snowfall for the snow theme. An environment scene holds just an Atmosphere
 * filled from one row of the table, so a new row is enough to add another.
 */
#include "content/terrain/Skies.h"

#include <array>

#include "content/terrain/Terrain.h"
#include "content/terrain/ThemeStyle.h"
#include "core/level/Scenes.h"
#include "core/managers/SkyboxManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"

namespace Content {

using namespace Engine;

namespace {

// Together, sun and ambient light show level ground in about its own colour.
constexpr Vec3 kSunAngles{48, 62, 0};
constexpr Color kSunlight{0.56f, 0.52f, 0.38f};
constexpr Color kDayAmbient{0.6f, 0.63f, 0.75f};

constexpr Color kMoonlight{0.15f, 0.19f, 0.3f};
constexpr Sky kNightSky{Color::Hex(0x060A20), Color::Hex(0x16224A)};

constexpr float kHazeStart = 122;  // metres from the camera
constexpr float kHazeEnd = 310;

// An environment is only an Atmosphere, whose colours multiply the level's own.
struct Environment {
    // Also the name under which the scene is registered, so it must differ from row to row.
    const char* name;
    Color sun;
    Color ambient;
    Color zenith;
    Color horizon;
    float sunLift;
    float sunSwing;
    float fogScale;
};

// Tints are factors: kWhite leaves the level's colour as it is, and values above 1 brighten it.
constexpr std::array<Environment, 4> kEnvironments{{
    {"Morning", {1.14f, 1.12f, 1.1f}, {1, 0.99f, 1}, {1.1f, 1.05f, 1}, {1.06f, 1.01f, 0.98f}, -9, 0, 0.97f},
    {"Noon", {0.93f, 0.93f, 0.97f}, {0.96f, 0.96f, 0.96f}, kWhite, kWhite, 8, -28, 1.05f},
    {"Evening", {1.52f, 1.33f, 0.98f}, {1, 0.96f, 1.02f}, {1.1f, 0.72f, 0.8f}, {1.3f, 0.95f, 0.8f}, -17, -130, 1},
    {"Overcast", {0.66f, 0.68f, 0.8f}, {1.13f, 1.12f, 1.06f}, {1.5f, 1, 0.8f}, {0.98f, 0.97f, 0.98f}, 6, 50, 0.92f},
}};

void AddSnowfall(Object& scene) {
    // At 45 flakes a second that live 5 to 7 seconds, about 270 are in the air at once. Designated
    // initialisers must keep the order in which Emitter declares its members.
    const Emitter flakes{.rate = 45,
                         .box = {100, 22, 100},
                         .direction = {0.4f, -1, 0.2f},
                         .cone = 20,
                         .life = {5, 7},
                         .speed = {1.4f, 2.4f},
                         .stamp = Stamp::Disc,
                         .size = {0.12f, 0.22f},
                         .fadeIn = 0.2f,
                         .fadeOut = 0.2f};
    auto& snow = scene.AddChild("Snowfall", {0, 20, 0}).Add<ParticleSystem>();
    snow.emitters = {flakes};
    snow.loop = true;
    snow.playOnEnable = true;
}

}  // namespace

void AddSky(Object& scene, Theme theme, bool night) {
    using Managers::SkyboxManager;
    const ThemeStyle& style = StyleOf(theme);
    // Replaces the whole of the shared lighting, so nothing from an earlier level lingers. At
    // night the ambient still depends on the theme, but the sky is the same for all.
    Lighting::Current() = {night ? style.nightAmbient : kDayAmbient, night ? kNightSky : style.sky, kHazeStart,
                           kHazeEnd};

    Object& sun = scene.AddChild("Directional Light");
    sun.SetLocalEulerAngles(kSunAngles);
    auto& light = sun.Add<Light>();
    light.type = LightType::Directional;
    light.color = night ? kMoonlight : kSunlight;

    auto& manager = scene.AddChild("Sky").Add<SkyboxManager>();
    manager.environmentTime =
        night ? SkyboxManager::EnvironmentTime::NightTime : SkyboxManager::EnvironmentTime::DayTime;
    manager.skybox = style.sky;
    // Both ambients are handed over whatever the hour; environmentTime says which one applies at
    // the start.
    manager.dayTimeColor = kDayAmbient;
    manager.nightTimeColor = style.nightAmbient;

    if (theme == Theme::Snow) AddSnowfall(scene);
}

void RegisterEnvironments() {
    for (const Environment& environment : kEnvironments) {
        // The reference stays valid however late the scene is built, because the table has static
        // storage. A copy of the table local to this function would not outlive the call.
        World::RegisterScene(environment.name, Utilities::Scenes::kEnvironment, [&environment](Object& scene) {
            auto& atmosphere = scene.AddChild("Atmosphere").Add<Atmosphere>();
            atmosphere.sunTint = environment.sun;
            atmosphere.ambientTint = environment.ambient;
            atmosphere.zenithTint = environment.zenith;
            atmosphere.horizonTint = environment.horizon;
            atmosphere.sunLift = environment.sunLift;
            atmosphere.sunSwing = environment.sunSwing;
            atmosphere.fogScale = environment.fogScale;
        });
    }
}

}  // namespace Content
