/*
 * Registers two templates for each world: an island that stands for a level, and the flat tile of
 * its board preview. The build functions lay out the objects and hand them to LevelIsland2 and
 * LevelIslandLook. Once created, the look reads the level's number, lock and stars from
 * LevelIsland2 and adds the land, the medal's style and the trail to the next island. PreviewCliff
 * then follows the preview's grid frame by frame. The look reads the level's state just once, so
 * LevelIsland2 must know its level by then.
 */
#include "content/art/IslandArt.h"
#include "content/art/Scenery.h"
#include "content/frontend/FrontEnd.h"
#include "content/frontend/MenuKit.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "engine/animation/Curve.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/levels/LevelIsland2.h"
#include "frontend/levels/LevelSelectManager.h"

namespace {

// In canvas units.
constexpr float kModelScale = 380;
constexpr Vec2 kGround{0, 50};  // the middle of the island's ground
constexpr float kPreviewSide = 204;
constexpr float kPreviewSquash = 0.66f;  // the ground is seen at a slant
constexpr float kLandscapeZigzag = 78;
constexpr float kLandscapeDrop = 45;  // clears the heading
constexpr float kPortraitZigzag = 105;

constexpr float kCliffDrop = 7;        // how much of the cliff shows below the preview's front row
constexpr float kCliffMargin = 1.04f;  // and at its sides

constexpr float kMedalY = -92;  // clear of the preview's front row, however the island bobs

constexpr int kTrailSteps = 12;
constexpr float kLockedHaze = 0.42f;

/// How far an island stands aside from the middle of the strip.
Vec2 Sidestep(int number, bool portrait) {
    // In portrait, level 2 stands at x 105 and level 3 at -105. In landscape they stand at y 78 -
    // 45 = 33 and -78 - 45 = -123, so the zigzag is not centred on the strip.
    const float side = number % 2 == 0 ? 1 : -1;
    return portrait ? Vec2{side * kPortraitZigzag, 0} : Vec2{0, side * kLandscapeZigzag - kLandscapeDrop};
}

/// What depends on which level an island stands for, and on how far the player has come.
class LevelIslandLook final : public Component {
public:
    Zi2Tileset tileset{};
    Handle<SceneObject> body;
    Handle<SceneObject> stage;
    Handle<SceneObject> trail;
    Handle<Image> medal;

private:
    void OnCreate() override {
        const auto& island = Get<LevelIsland2>();
        const int number = island.levelDisplayNumber();
        // An open level without a star is where the player goes on, so its medal gets the primary
        // colour and a pulse.
        const bool isNext = !island.locked() && island.numStarsEarned() == 0;

        BuildLand(number, island.locked());
        medal->sprite = RoundButtonSprite(isNext ? Primary : Secondary, false);
        medal->greyscale = island.locked();
        if (isNext) Pulse(medal->Object(), 0.14f);
        // The last level of a world has no next island for a trail to lead to.
        if (number < kLevelsPerWorld) AddTrail(island.numStarsEarned() > 0);
        // Comes after AddTrail, because Place spreads the crumbs that it finds under the trail.
        WhenTurned(Object(), [this, number](bool portrait) { Place(number, portrait); });
    }

    void BuildLand(int number, bool locked) const {
        stage->AddChild("Land", [&](SceneObject& land) {
            // Worlds count from 1 and tilesets from 0, so the third tileset asks for a slot in
            // world 3.
            const auto def =
                GlobalData::LevelDef(StaticDataManager::GetLevelIdForSlot(LevelSlot(ToInt(tileset) + 1, number)));
            if (def) {
                BuildLevelIsland(land, tileset, DressingOf(*def, number));
            } else {
                // Without a definition the land is dressed from the level's number alone, so the
                // island still appears.
                BuildLevelIsland(land, tileset, number);
            }
            // The haze takes the colour of the world's own sky. BuildLevelIsland must have added a
            // MeshRenderer by now, as the result of the search is used unchecked.
            if (locked) land.FindInChildren<MeshRenderer>()->flash = LookOf(tileset).sky.middle.WithAlpha(kLockedHaze);
        });
        // When no light is found, the stage keeps the lighting that it has.
        if (const auto* light = FindComponent<Light>()) stage->Get<ModelStage>().lighting.light = light->Radiance();
    }

    /// Cookies mark the way that the player has come.
    void AddTrail(bool travelled) const {
        // Starting at 1 gives eleven crumbs for twelve steps, which leaves both ends free for the
        // islands themselves.
        for (int step = 1; step < kTrailSteps; ++step) {
            if (travelled) {
                Icon(*trail, "cookie", 38);
            } else {
                Icon(*trail, GetStockSprite(StockSprite::Disc), 20)->SetAlpha(0.75f);
            }
        }
    }

    void Place(int number, bool portrait) const {
        const float pitch = LevelSelectManager::IslandPitch(portrait);
        const Vec2 along = portrait ? Vec2{0, -pitch} : Vec2{pitch, 0};
        const Vec2 here = Sidestep(number, portrait);
        const Vec2 next = Sidestep(number + 1, portrait);
        // Just the body steps aside. The root stays where its parent puts it, and the trail is
        // laid out from the root, which is why the crumbs need `here` added.
        body->Get<RectTransform>().anchoredPosition = here;
        for (SceneObject& crumb : trail->Children()) {
            // The first crumb lies at 1/12 of the way, the sixth at 6/12 and the last at 11/12.
            // This counts siblings, so the trail may hold nothing but crumbs.
            const float way = static_cast<float>(crumb.SiblingIndex() + 1) / kTrailSteps;
            // Crumbs advance evenly along the strip while the sidestep is eased, so the trail
            // leaves one island and meets the next nearly straight and bends in between.
            crumb.Get<RectTransform>().anchoredPosition = along * way + Lerp(here, next, EaseInOut(way));
        }
    }
};

/// The cliff under a preview: a tile of it under each shown tile of the board, set a little lower.
class PreviewCliff final : public Component {
public:
    Handle<SceneObject> tiles;
    Handle<SceneObject> cliff;
    SpritePtr sprite;

private:
    // Runs each frame because the preview's grid is set up and filled from outside this class, at
    // a time that it does not know.
    void OnLateUpdate() override {
        const auto& from = tiles->Get<GridLayout>();
        auto& to = cliff->Get<GridLayout>();
        to.constraintCount = from.constraintCount;
        to.cellSize = from.cellSize;
        // Goes on where the last frame stopped: with 30 cliff tiles under 40 preview tiles, it
        // adds those for indexes 30 to 39. Whether a tile is shown is read at that moment and not
        // looked at again.
        for (int index = cliff->ChildCount(); index < tiles->ChildCount(); ++index) {
            const auto* tile = tiles->Child(index).Find<Image>();
            const bool shown = tile && tile->IsEnabled();  // the preview in cubes has no flat tiles
            cliff->AddChild("Cliff", [&](SceneObject& under) {
                under.Add<RectTransform>();
                // A tile that is not shown still gets its image, disabled, so that both grids have
                // the same number of cells and each cliff tile lands under its own preview tile.
                under.Add<Image>(sprite).SetEnabled(shown);
            });
        }
    }
};

/// Turned a quarter, so that the grid's rows are the board's columns.
SceneObject& AddTileGrid(SceneObject& parent, const char* name, Vec2 offset) {
    SceneObject& slant = Area(parent, name, Vec2{0}).At(Anchor::Center, kGround + Vec2{0, -6} + offset);
    // The squash sits on this outer object and the quarter turn on the group inside. The turn
    // therefore applies first, and the squash always shortens the height on the screen, not one of
    // the grid's own axes.
    slant.SetLocalScale({1, kPreviewSquash, 1});
    SceneObject& group = CellGrid(slant, Vec2{1}, 1, 0).Named("GameTilesGroup").Size(kPreviewSide, kPreviewSide);
    group.SetLocalEuler({0, 0, 90});
    return group;
}

SceneObject& AddPreviewGroup(SceneObject& root, SceneObject& parent, Zi2Tileset tileset) {
    auto& cliff = root.Add<PreviewCliff>();
    // Added before the preview, so that the preview's tiles are drawn over the cliff and just its
    // lower edge and sides show.
    cliff.cliff = AddTileGrid(parent, "PreviewCliff", {0, -kCliffDrop});
    // Widens the 204 units to about 212, which leaves some four units of cliff on either side.
    cliff.cliff->SetLocalScale(kCliffMargin);
    cliff.sprite = PreviewCliffSprite(tileset);
    cliff.tiles = AddTileGrid(parent, "Preview", {0, 0});
    return *cliff.tiles;
}

void AddStars(LevelIsland2& island, SceneObject& body) {
    constexpr Vec3 kPlaces[] = {{-76, kMedalY - 66, 14}, {0, kMedalY - 86, 0}, {76, kMedalY - 66, -14}};  // x, y, tilt
    for (const Vec3 place : kPlaces) {
        const auto star = Icon(body, "star", 84).Named("Star").At(Anchor::Center, Vec2(place));
        star.Object().SetLocalEuler({0, 0, place.z});
        island.m_stars.push_back(star);
    }
    const auto mastery = RoundButton(body, "Mastery", "star_mastery", Special, [&island] {
                             island.OnTappedPlayMasteryMode();
                         }).At(Anchor::Center, {152, kMedalY});
    Label(mastery, "Mastery", TextStyle::OutlinedCaption).At(Anchor::Top, {0, 26})->fontSize = 27;
    island.m_masteryButton = mastery;
    // The mastery button's own icon follows the three ordinary stars as the fourth entry of
    // m_stars, so this has to stay after the loop.
    island.m_stars.emplace_back(mastery.Object().FindChild("Icon")->Get<Image>());
    island.m_hiddenMaterial = {.tint = Rgb(0xb4aec4).WithAlpha(0.9f), .greyscale = true};
}

void BuildLevelIslandTemplate(SceneObject& root, Zi2Tileset tileset) {
    root.Add<RectTransform>().SetSize(Vec2{LevelIsland2::kSide});
    auto& island = root.Add<LevelIsland2>();
    island.m_canvasGroup = root.Add<CanvasGroup>();
    // The look's fields are filled in below, after it is added. Its OnCreate uses them, so it must
    // not run before this function has finished.
    auto& look = root.Add<LevelIslandLook>();
    look.tileset = tileset;
    look.trail = Layer(root, "Trail");

    SceneObject& body = Area(root, "Island", {kModelScale, LevelIsland2::kSide});
    look.body = body;
    MakeTappable(body, [&island] { island.OnTapped(); });
    // The land, preview and lock hang on this layer and bob together. The medal and stars are
    // attached to the body and keep still.
    SceneObject& hover = Hovering(body, 7);
    // The picture measures 2 * 0.68 * 380, or about 517 canvas units a side, so it reaches beyond
    // the 380 units of the body that takes the taps.
    look.stage = AddIslandStage(hover, kModelScale, kGround, 0.68f);
    island.m_gameTilesGroup = AddPreviewGroup(root, hover, tileset);
    island.m_lockIconAnchor = Icon(hover, "lock", 128).Named("Lock").At(Anchor::Center, kGround + Vec2{0, 22});

    const auto medal = Icon(body, {}, 112).Named("Medal").At(Anchor::Center, {0, kMedalY});
    look.medal = medal;
    island.m_levelNumberLabel = Label(medal, "", TextStyle::Title).Named("LevelNumber").At(Anchor::Center, {0, 9});
    AddStars(island, body);
}

void BuildPreviewTile(SceneObject& root, Zi2Tileset tileset) {
    root.Add<RectTransform>();
    root.Add<Image>(PreviewTileSprite(tileset));
    root.SetLocalEuler({0, 0, -90});  // upright in the turned group
}

}  // namespace

void RegisterLevelIslands() {
    // World ids start at 1 and appear in the template names, as in "LevelIslandW3Prefab". Code
    // that loads an island has to build the same name.
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        const Zi2Tileset tileset = TilesetOfWorld(worldId);
        // The tileset is captured by value, since the builder outlives this turn of the loop.
        RegisterTemplate(fmt::format("LevelIslandW{}Prefab", worldId),
                         [tileset](SceneObject& root) { BuildLevelIslandTemplate(root, tileset); });
        RegisterTemplate(fmt::format("GameTiles/{}_GameTilePreviewPrefab", NameOf(tileset)),
                         [tileset](SceneObject& root) { BuildPreviewTile(root, tileset); });
    }
}
