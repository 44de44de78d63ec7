#pragma once

#include "content/terrain/GroundCanvas.h"
#include "content/terrain/Landform.h"
#include "content/terrain/ThemeStyle.h"
#include "engine/base/Random.h"

namespace Content {

// Makes the meshes of land and water. It paints the country and its roads by itself, and takes orders for the rest.
class GroundPainter {
public:
    GroundPainter(const Landform& land, const ThemeStyle& style, int seed);

    // Trodden earth round a building or a camp.
    void PaintYard(Engine::Vec2 center, float radius);
    // Darker ground, as under trees.
    void PaintUndergrowth(Engine::Vec2 center, float radius);
    void PaintPlot(const PlotPlan& plot);
    // A few tufts, flowers or pebbles.
    void PaintSprigs(Engine::Vec2 center);

    void Hang(Engine::Object& parent) &&;

private:
    // Coats of paint lie a hair's breadth above each other, in this order.
    enum class Coat { Patch = 1, Undergrowth = 4, Verge, Plot, Road, Scuff, Rut };

    Engine::Color GroundColor(Engine::Vec2 point) const;
    void PaintFacet(const Landform::Facet& facet);
    void PaintWaterside(const GroundCanvas::Face& face);
    void PaintPatches();
    void PaintRoad(const Landform::Road& road);
    void PaintStrip(const Landform::Road& road, float offset, float halfWidth, Coat coat, Engine::Color color);
    void PaintBlob(Engine::Vec2 center, Engine::Vec2 radii, Coat coat, Engine::Color color);
    void PaintPebbles(Engine::Vec2 center);
    void PaintSpeck(Engine::Vec2 center, Engine::Color color);
    void PaintTuft(Engine::Vec2 root);
    void PaintCropRow(Engine::Vec2 from, Engine::Vec2 to, float height, Engine::Color color);
    // `color` is mixed into the ground's own as strongly as its alpha says. What would lie in water is cut off.
    void Lay(const Polyline& outline, Coat coat, Engine::Color color);

    const Landform& _land;
    const ThemeStyle& _style;
    Engine::RandomStream _random;
    GroundCanvas _ground;
    GroundCanvas _water;
};

}  // namespace Content
