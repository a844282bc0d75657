/*
 * Registers a sprite for each icon path by giving the registry a function that makes the picture.
 * Flat icons come from the SVG drawings, some of them under a second path or a currency's path,
 * while towers, obstacles and props are pictures taken of their 3D figures. The functions own
 * copies of what they need, since the strings and loop variables they are made from are gone once
 * registration returns. Paths of props and obstacles come from the same two functions that the
 * interface can call, so both sides agree.
 */
#include "content/art/Icons.h"

#include <filesystem>

#include "content/art/ObstacleArt.h"
#include "content/art/toys/PropShapes.h"
#include "content/art/toys/TowerShapes.h"
#include "core/balance/CurrencyHelper.h"
#include "core/data/Worlds.h"
#include "engine/Resources.h"
#include "engine/render/ModelSprite.h"
#include "engine/widgets/SpriteFiles.h"
#include "platform/Files.h"

using namespace engine;

namespace {

struct Alias {
    const char* path;
    const char* drawing;
};

constexpr Alias kAliases[] = {
    {"UI/biNone", "no_build"},
    {"UI/biSell", "sell"},
    {"UI/biUpgrade", "upgrade"},
    {"UI/biActivate", "activate"},
    {"UI/biMax", "max"},
    {"UI/biSmashPig", "smash_pig"},
    {"UI/hat_viking", "hat_viking"},
    {"UI/hat_wizard", "hat_wizard"},
    {"UI/coin", "coin"},
    {"UI/spark", "spark"},
    {"UI/cookie", "cookie"},
};

void RegisterDrawing(std::string_view path, const std::string& drawing) {
    RegisterSprite(path, [drawing] { return LoadSvgSprite("icons/" + drawing); });
}

void RegisterDrawings() {
    for (const std::string& file : platform::ListFiles(platform::ShippedFolder() / "assets" / "icons")) {
        // The stem drops folder and extension: "coin.svg" becomes "coin" and is registered as
        // "Icons/coin". Each file listed in the folder is registered, whatever its extension.
        const std::string drawing = std::filesystem::path(file).stem().string();
        RegisterDrawing("Icons/" + drawing, drawing);
    }
    for (const Alias& alias : kAliases) RegisterDrawing(alias.path, alias.drawing);
}

void RegisterCurrencies() {
    const auto registerIcon = [](CurrencyType currency, const std::string& drawing) {
        RegisterDrawing(CurrencyHelper::IconPathForCurrency(currency), drawing);
    };
    registerIcon(CurrencyType::Darkstone, "darkstone");
    // World ids start at 1, so the last world is included.
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        const CurrencyType gem = CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(world);
        // The gem's drawing must be named like its enumerator in lower case. The orbs go by
        // number, as "orb3" for world 3, and all worlds share one drawing for the prestige count.
        registerIcon(gem, LowerCase(NameOf(gem)));
        registerIcon(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(world), "orb" + std::to_string(world));
        registerIcon(CurrencyHelper::GetPrestigeCountCurrencyTypeForWorldId(world), "time_warp");
    }
}

/// `down` is how far the viewer looks down on it, and `round` how far it is turned to its left, in degrees.
void RegisterPortrait(const std::string& path, std::function<Mesh()> model, float down, float round) {
    RegisterSprite(path, [=, model = std::move(model)] {
        ModelSpriteStyle style;
        // The model is first turned about its own upright axis and only then tipped towards the
        // viewer. In the other order a turned model would lean sideways.
        style.rotation = Euler({-down, 0, 0}) * Euler({0, round, 0});
        style.outlineWidth = 0.03f;
        style.lighting.skyAmbient = {0.8f, 0.8f, 0.84f};
        style.lighting.groundAmbient = {0.62f, 0.58f, 0.6f};
        return ModelSprite(path, model, style);
    });
}

/// Each from the side that shows best what toy it is.
void RegisterTowerPortrait(TowerType type) {
    const auto add = [type](float down, float round) {
        const auto model = [type] {
            // The figure is that of level 1. The base is narrowed to 0.8 but keeps its height, so
            // the figure still stands on its top.
            return toys::TowerFigure(type, 1) + toys::TowerBase(toys::HasLevels(type) ? 1 : 0).Scaled(0.8f, 1, 0.8f);
        };
        RegisterPortrait(TowerIconPath(type), model, down, round);
    };
    // A negative second angle turns the toy to its right. A tower type without a case gets the
    // plain front view from 20 degrees above.
    switch (type) {
        case TowerType::Blaster:
        case TowerType::Glue:
        case TowerType::Flashlight:
        case TowerType::PunchingGlove: return add(22, -56);
        case TowerType::Crossbow: return add(52, -40);
        case TowerType::Boomerang:
        case TowerType::Shuriken: return add(52, 0);
        case TowerType::JackOBlaster:
        case TowerType::Spider:
        case TowerType::Whirlwind:
        case TowerType::HeartBomb: return add(32, -12);
        default: return add(20, 0);
    }
}

void RegisterObstaclePortraits(Zi2Tileset tileset) {
    for (const DoodadType type :
         {DoodadType::eS1, DoodadType::eS2, DoodadType::eS3, DoodadType::eL1, DoodadType::eL2}) {
        const auto model = [=] { return ObstacleFigure(tileset, type); };
        RegisterPortrait(ObstacleIconPath(tileset, type), model, 36, 0);
    }
}

bool IsProp(DoodadType type) {
    // Relies on the order of the enum: whatever comes after `eL2` counts as a prop unless it is
    // excluded here. A new enumerator placed there gets a portrait by itself, so `PropShape` has
    // to know it.
    return type > DoodadType::eL2 && type != DoodadType::eNonBuildableGround && type != DoodadType::eNone &&
           type != DoodadType::eNumTypes;
}

}  // namespace

void RegisterIcons() {
    RegisterDrawings();
    RegisterCurrencies();
    for (const Zi2Tileset tileset : AllOf<Zi2Tileset>()) RegisterObstaclePortraits(tileset);
    for (const TowerType type : AllOf<TowerType>()) {
        // The first and last conditions skip enumerators that are no tower.
        if (type != TowerType::None && type != TowerType::numTypes) RegisterTowerPortrait(type);
    }
    for (const DoodadType type : AllOf<DoodadType>()) {
        if (IsProp(type))
            RegisterPortrait(
                PropIconPath(type), [type] { return toys::PropShape(type); }, 36, 12);
    }
    // `IsProp` leaves `eNone` out, so its path is free for the heap.
    RegisterPortrait(PropIconPath(DoodadType::eNone), ObstacleHeapFigure, 30, 0);
}

std::string PropIconPath(DoodadType type) {
    return "Icons/Props/" + NameOf(type);
}

std::string ObstacleIconPath(Zi2Tileset tileset, DoodadType type) {
    // The world is part of the path because the same `eS1` looks different in each.
    return "Icons/" + NameOf(tileset) + "/" + NameOf(type);
}
