/*
 * Holds the building blocks that several menus share: the mapping from world ids to tilesets and
 * names, skies, the scrolling strip screen, the sound button, and the hovering layer and model
 * stage of an island. The functions add objects under the parent they are given and return what
 * the caller goes on to fill. BuildStripScreen also fills in the fields of the screen that it
 * serves.
 */
#include "content/frontend/MenuKit.h"

#include "content/art/Scenery.h"
#include "content/frontend/CloudBanks.h"
#include "core/data/Worlds.h"
#include "frontend/IslandStripScreen.h"
#include "frontend/scenery/LevelIslandHover.h"
#include "frontend/scenery/MenuBackgrounds.h"
#include "frontend/settings/SFXToggleButton.h"

namespace {

constexpr std::array<std::string_view, WorldCount::numWorlds> kWorldNames{
    "Cookie Meadow",  "Cactus Canyon", "Maple Woods",       "Coral Cove",
    "Pumpkin Hollow", "Frosty Peak",   "Sweetheart Garden", "Clover Hills"};

constexpr float kIdleSkySpeed = 3;       // degrees a second
constexpr float kScrolledSkySpeed = -8;  // the clouds go the way of the islands
constexpr float kBobsPerSecond = 0.22f;

}  // namespace

Zi2Tileset TilesetOfWorld(int worldId) {
    // Ids out of range are pulled in: world 0 gives the first tileset, and an id past the last
    // world gives the last one.
    return static_cast<Zi2Tileset>(std::clamp(worldId, 1, WorldCount::numWorlds) - 1);
}

std::string_view WorldName(int worldId) {
    // Going by way of the tileset brings in its clamping, so the index stays inside the array for
    // any id.
    return kWorldNames[static_cast<std::size_t>(TilesetOfWorld(worldId))];
}

void BuildMenuBackground(SceneObject& root, Zi2Tileset tileset) {
    // This sky turns by itself through SkyCamera. In BuildStripScreen the sky and a speed go to
    // the screen instead.
    BuildMenuSky(root, tileset).Add<SkyCamera>().rotSpeed = kIdleSkySpeed;
}

StripScreenParts BuildStripScreen(IslandStripScreen& screen, Zi2Tileset tileset, float headerHeight) {
    screen.m_skyCamera = BuildMenuSky(screen.Object(), tileset);
    screen.m_skyCameraSpeed = kScrolledSkySpeed;

    SceneObject& safeArea = SafeCanvas(screen.Object());
    SceneObject& canvas = *safeArea.Parent();
    const auto view = AddPiece<ScrollView>(canvas, "Islands").Fill();
    const auto strip = Row(view).Named("Strip");
    strip.element();
    view->content = strip.rect();
    screen.m_scrollRect = view;

    AddCloudBanks(safeArea, tileset, headerHeight);
    // SafeCanvas made the safe area before the scroll view was added. Moving it to the end draws
    // the clouds and buttons over the islands and lets them take taps first.
    safeArea.SetSiblingIndex(canvas.ChildCount());
    // Both layers start hidden, so the screen has to show the one that fits the orientation.
    screen.m_gameUiPortrait = Layer(safeArea, "Portrait").Hidden();
    screen.m_gameUiLandscape = Layer(safeArea, "Landscape").Hidden();
    return {canvas, strip};
}

Piece<Button> SoundButton(SceneObject& parent) {
    const auto button = RoundButton(parent, "Sound", "sound_on", Secondary, {});
    auto& toggle = button.Object().Add<SFXToggleButton>();
    toggle.m_sfxNoSmokingIcon = Icon(button, "no", 92).At(Anchor::Center, {0, 6}).Named("SoundOff");
    // Set only now because the toggle lives on the button's own object, which has to exist first.
    button->onClick = [&toggle] { toggle.ToggleSFX(); };
    return button;
}

Piece<RectTransform> Hovering(SceneObject& parent, float reach) {
    const auto layer = Layer(parent, "Hover");
    auto& hover = layer.Object().Add<LevelIslandHover>();
    // The curve begins and ends at -1, so the loop closes without a jump. At 0.22 bobs a second,
    // one takes about 4.5 seconds.
    hover.m_hoverCurve = Curve({{0, -1}, {0.5f, 1}, {1, -1}}, Curve::Wrap::Loop);
    hover.m_speed = kBobsPerSecond;
    hover.m_magnitude = reach;
    hover.m_animateX = false;
    hover.m_animateY = true;
    return layer;
}

SceneObject& AddIslandStage(SceneObject& parent, float scale, Vec2 offset, float reach) {
    // The side in canvas units and the height in model units both come from `reach`, so their
    // ratio is always `scale`: with 380 and 0.68, 516.8 / 1.36 = 380.
    const auto picture = ModelPicture(parent, "Picture", Vec2{2 * reach * scale}).At(Anchor::Center, offset);
    picture->height = 2 * reach;
    return picture->Object();
}
