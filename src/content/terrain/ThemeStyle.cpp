/*
 * Holds one table of colours, models and sizes for each theme, and looks the table up by the
 * theme's number. Three functions build the tables, and StyleOf keeps their results in a single
 * shared list that callers only read. The order of that list has to match the order of the Theme
 * enumerators.
 */
#include "content/terrain/ThemeStyle.h"

namespace Content {

using Engine::Color;

namespace {

// Names may repeat within a list and so take up more of it: Oak fills two of the six places in
// trees, and Bush three of the four in shrubs. An even pick by position would give an oak one time
// in three. Removing a repeat as if it were a slip would change that balance.
ThemeStyle FarmlandStyle() {
    // Designated initialisers must follow the order in which ThemeStyle declares its members, or
    // this won't compile. A member left out keeps its default, so floating is an empty list here.
    return {
        .ground = Color::Hex(0x8CBB64),
        .groundShift = Color::Hex(0xA8C66E),
        .patches = {Color::Hex(0x76AE5C), Color::Hex(0xC2D578), Color::Hex(0x7FB862)},
        .hilltop = Color::Hex(0x74AE5E),
        .cliff = Color::Hex(0x62A05C),
        .hillHeight = 30,
        .road = Color::Hex(0xE0CA9A),
        .rut = Color::Hex(0xCDB183),
        .tuft = Color::Hex(0x72B250),
        .specks = {Color::Hex(0xFFFDF0), Color::Hex(0xFFE57A), Color::Hex(0xF7C4D4)},
        .beach = Color::Hex(0xE6D9A6),
        .bank = Color::Hex(0xC4AC7C),
        .shallows = Color::Hex(0x7AD4D2),
        .deeps = Color::Hex(0x45AAC8),
        .sky = {Color::Hex(0x58A6F0), Color::Hex(0xBCE2F4)},
        .nightAmbient = {0.21f, 0.25f, 0.7f},
        .trees = {"Oak", "Oak", "Birch", "AppleTree", "Poplar", "Pine"},
        .shrubs = {"Bush", "Bush", "Bush", "Rock"},
        .hillCover = {"Pine", "Pine", "Oak", "Poplar"},
        .wooded = 1,
        .homesteads = {{"Barn", "Silo", "HayBale", "HayBale", "Tractor"},
                       {"Cottage", "Well", "AppleTree", "AppleTree", "Bush"},
                       {"Windmill", "Haystack", "HayBale", "Haystack"}},
        .crops = {Cover::Wheat, Cover::Greens, Cover::Wheat, Cover::Ploughed},
        .wayside = "Fence",
    };
}

ThemeStyle DesertStyle() {
    // Neither floating nor crops is set, so both lists are empty. Code that picks from them has to
    // allow for that before it indexes or takes a remainder by their size.
    return {
        .ground = Color::Hex(0xE6CC98),
        .groundShift = Color::Hex(0xDEBA86),
        .patches = {Color::Hex(0xF2DCA8), Color::Hex(0xD2A878), Color::Hex(0xEFD49C)},
        .hilltop = Color::Hex(0xE2B27C),
        .cliff = Color::Hex(0xD49C6C),
        .hillHeight = 26,
        .road = Color::Hex(0xC9A882),
        .rut = Color::Hex(0xB49470),
        .tuft = Color::Hex(0xB2A862),
        .specks = {Color::Hex(0xBC8E68), Color::Hex(0xF7E8C4)},
        .beach = Color::Hex(0xB4C078),
        .bank = Color::Hex(0xC2A070),
        .shallows = Color::Hex(0x74DAC8),
        .deeps = Color::Hex(0x38B0BE),
        .sky = {Color::Hex(0x62AEEA), Color::Hex(0xF7E6C8)},
        .nightAmbient = {0.17f, 0.24f, 0.62f},
        .trees = {"Palm", "Palm", "Cactus", "Sandstone"},
        .shrubs = {"DryBush", "BarrelCactus", "DryBush", "Cactus"},
        .hillCover = {"Sandstone", "Cactus", "Sandstone", "Cactus", "Sandstone", "Mesa"},
        .wooded = 0.4f,
        .homesteads = {{"AdobeHouse", "AdobeTower", "MarketStall", "Palm", "Barrels"},
                       {"OilDerrick", "OilPump", "Barrels", "Crates"},
                       {"RuinArch", "RuinWall", "RuinWall", "DryBush"},
                       {"AdobeHouse", "AdobeHouse", "Palm", "Palm"}},
        .wayside = "RuinWall",
    };
}

ThemeStyle SnowStyle() {
    // The one style that names something floating, and like the desert it has no crops. Shrubs and
    // hillCover hold a single name each, so any pick from them gives the same model.
    return {
        .ground = Color::Hex(0xE6EEF2),
        .groundShift = Color::Hex(0xD2E2EE),
        .patches = {Color::Hex(0xF0F3F5), Color::Hex(0xB6CEE2), Color::Hex(0xECF0F4)},
        .hilltop = Color::Hex(0xEAEFF3),
        .cliff = Color::Hex(0x98A6BC),
        .hillHeight = 42,
        .road = Color::Hex(0xB4BFCB),
        .rut = Color::Hex(0x98A4B6),
        .tuft = Color::Hex(0xC2B496),
        .specks = {Color::Hex(0x98A4B6), Color::Hex(0xFFFFFF)},
        .beach = Color::Hex(0xF0F4F7),
        .bank = Color::Hex(0xA6C8DE),
        .shallows = Color::Hex(0x72B8D0),
        .deeps = Color::Hex(0x3C80A8),
        .sky = {Color::Hex(0x6CA4E0), Color::Hex(0xC8DEF4)},
        .nightAmbient = {0.19f, 0.24f, 0.45f},
        .trees = {"SnowyPine", "SnowyPine", "SnowyPine", "BareTree"},
        .shrubs = {"SnowyRock"},
        .hillCover = {"SnowyPine"},
        .wooded = 0.85f,
        .floating = {"IceFloe"},
        .homesteads = {{"Warehouse", "ContainerStack", "ContainerOrange", "ContainerTeal", "Crates"},
                       {"Cabin", "Snowman", "SnowyPine", "Barrels"},
                       {"Cabin", "Cabin", "BareTree", "Crates"}},
        .wayside = "Fence",
    };
}

}  // namespace

// The styles are built on the first call and live until the program ends, so a caller may hold on
// to the reference. Farmland is 0, Desert 1 and Snow 2, in step with the list. A new theme needs
// its style at the same position, because the index is not checked against the size.
const ThemeStyle& StyleOf(Theme theme) {
    static const std::vector<ThemeStyle> styles{FarmlandStyle(), DesertStyle(), SnowStyle()};
    return styles[static_cast<std::size_t>(theme)];
}

}  // namespace Content
