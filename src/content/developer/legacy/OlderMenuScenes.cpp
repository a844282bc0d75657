/*
 * Builds four older menus as developer scenes: a main menu, help pages, a sliding row of level
 * packs and a map of islands. Each builder makes the view from the current kit and stores its
 * parts in the fields of an older component, whose functions the buttons call. The scenes lead to
 * one another by name: the main menu opens the help, a pack carries the name of the map, and the
 * map's last island carries that of the packs. Among the packs, the row and the slider thumb
 * mirror one position, so moving either one moves the other.
 */
#include "content/art/IslandArt.h"
#include "content/developer/DeveloperKit.h"
#include "content/developer/DeveloperScenes.h"
#include "content/frontend/GameTitle.h"
#include "content/frontend/MenuKit.h"
#include "core/balance/StaticDataManager.h"
#include "core/screen/HugTheSide.h"
#include "core/screen/StretchToFill.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/legacy/LevelPackCoverAnchor.h"
#include "frontend/legacy/MotherBrain_Help.h"
#include "frontend/legacy/MotherBrain_MainMenu.h"
#include "frontend/legacy/MotherBrain_WorldMap.h"
#include "frontend/legacy/MotherBrain_WorldSelect.h"
#include "frontend/legacy/SliderThumb.h"
#include "frontend/legacy/StartGameDialog.h"
#include "frontend/legacy/WorldIsland.h"
#include "frontend/scenery/MenuBackgrounds.h"
#include "progress/online/legacy/Zi2FacebookButton.h"
#include "ui/legacy/ScreenHelpers.h"

namespace {

// Each of these names serves both to register a scene and to lead to it, so the two uses cannot
// drift apart.
constexpr std::string_view kHelpScene = "Help";
constexpr std::string_view kLevelPacksScene = "LevelPacks";
constexpr std::string_view kWorldMapScene = "WorldMap";

// The pack of world n stands at (n - 1) * 1.1, so world 3 is at 2.2.
constexpr float kPackSpacing = 1.1f;
constexpr float kHalfTrack = 0.32f;
// The thumb sends this message and PackSliderReceiver listens for it. The thumb keeps a pointer to
// the constant, which therefore has to outlive it, as a constant at this level does.
constexpr Message<float> kSetSliderPosition{"SetSliderPosition"};

struct HelpPage {
    const char* icon;
    const char* text;
};
constexpr HelpPage kHelpPages[] = {
    {"jar", "The roruze are after your cookies. Keep them from the jar!"},
    {"tower", "Tap a free tile to build a tower, and a tower to upgrade it."},
    {"target", "Tap an obstacle, and your towers will clear it away."},
};

// Places by island position, counted from 1. The length of the list also decides which island
// leads back: with five entries, 1 to 4 are levels and 5 is the way to the packs, so an added
// entry moves the way back to the new end.
constexpr Vec2 kMapPlaces[] = {{-2.2f, 2.4f}, {1.6f, 2.1f}, {-1.4f, -0.2f}, {2.2f, -0.7f}, {-0.4f, -2.7f}};

void BuildMainMenu(SceneObject& root) {
    using Menu = MotherBrain_MainMenu;
    BuildMenuBackground(root, Zi2Tileset::eWorld1);
    const auto column = Column(SafeCanvas(root), 2 * kGap);
    GameTitle(column);
    ButtonRow(column,
              {{"Resume", Secondary, Menu::ResumeGIP, "load"}, {"Start", Primary, Menu::OnStartButton, "play"}});

    const auto tools = Row(column);
    RoundButton(tools, "Editor", "editor", Secondary, Menu::OpenLevelEditor);
    RoundButton(tools, "Settings", "settings", Secondary, Menu::OnOpenSettingsDialog);
    RoundButton(tools, "Help", "question", Secondary, [] { Scenes::Load(kHelpScene); });
    const auto social = BlankButton(column, "Social", Neutral, {});
    // The button is made without text or action of its own. Zi2FacebookButton is given the empty
    // label to write on.
    social.Object().Add<Zi2FacebookButton>().m_buttonText = Label(social, "", TextStyle::Outlined);
    // The actions above are static functions of Menu, so they need no instance and the component
    // can come last, when the button it holds is made.
    root.Add<Menu>().m_gameCenterButton =
        RoundButton(tools, "Leaderboard", "leaderboard", Special, Menu::OnShowGameCenter);
}

// All the pages start hidden and go into helpScreens in reading order. Nothing here shows the
// first one or tracks the current one; that is left to MotherBrain_Help, which the two arrows
// call.
void BuildHelp(SceneObject& root) {
    auto& help = root.Add<MotherBrain_Help>();
    SceneObject& panel = ToolPanel(root, "How to Play");
    for (const HelpPage& page : kHelpPages) {
        const auto column = Column(panel).Named("Page").Hidden();
        Icon(column, page.icon, 200);
        Paragraph(column, page.text, TextStyle::Body, 520);
        help.helpScreens.emplace_back(column.Object());
    }
    const auto buttons = Row(panel);
    RoundButton(buttons, "Previous", "arrow_left", Secondary, [&help] { help.HelpPrev(); });
    RoundButton(buttons, "Worlds", "home", Primary, MotherBrain_Help::OpenMainMenu);
    RoundButton(buttons, "Restore", "map", Primary, MotherBrain_Help::OnRestore);
    RoundButton(buttons, "Next", "arrow_right", Secondary, [&help] { help.HelpNext(); });
}

// Passes the slider's message on to the row of packs. The thumb knows only an object and a
// message, so this has to sit on the same object as the LevelPackCoverAnchor.
class PackSliderReceiver final : public Component {
private:
    void OnCreate() override {
        Listen(kSetSliderPosition, [this](float position) { Get<LevelPackCoverAnchor>().SetSliderPosition(position); });
    }
};

SliderThumb& AddPackSlider(SceneObject& root, SceneObject& packs) {
    SceneObject& track = root.AddChild("Track");
    track.SetLocalPosition({0, -0.6f, -2});
    // The streak is 0.64 long, from -0.32 to 0.32. The thumb starts at the left end, which stands
    // for the first pack.
    AddPicture(track, GetStockSprite(StockSprite::Streak), {2 * kHalfTrack, 0.04f}).Get<SpriteRenderer>().color =
        kInkBrown;

    SceneObject& knob = AddPicture(track, SurfaceSprite(Surface::Knob), Vec2{0.14f}, {-kHalfTrack, 0, -0.1f});
    knob.SetName("Thumb");
    knob.Get<SpriteRenderer>().sortingOrder = 1;
    auto& thumb = knob.Add<SliderThumb>();
    thumb.objectToNotify = packs;
    thumb.sliderNotificationFunctionName = &kSetSliderPosition;
    packs.Add<PackSliderReceiver>();
    // The area that takes the finger is 0.2 wide and the knob only 0.14, so a near miss still
    // grabs it.
    MakeWorldButton(knob, Vec2{0.2f},
                    {.press = [&thumb](Vec3 pixel) { thumb.OnThumbPress(pixel); },
                     .hold = [&thumb](Vec3 pixel) { thumb.OnThumbHold(pixel); }});
    return thumb;
}

void AddPack(LevelPackCoverAnchor& packs, SliderThumb& thumb, int worldId) {
    SceneObject& cover = packs.Object().AddChild(fmt::format("Pack{}", worldId));
    cover.SetLocalPosition({static_cast<float>(worldId - 1) * kPackSpacing, 0.1f, 0});
    BuildWorldIsland(AddTilted(cover, "Island", Vec3{0}, 0.6f), TilesetOfWorld(worldId));
    Label(AddWorldSign(cover, {0, 0.48f, -1}, 0.0016f), WorldName(worldId), TextStyle::Title);

    auto& island = cover.Add<WorldIsland>();
    island.myWorldMapScene = kWorldMapScene;
    // The packs move first, and the thumb is then set from where they ended up. Both x and
    // maxOffset are negative or zero: with 8 worlds maxOffset is -7.7, so a row at -3.85 puts the
    // thumb at 0.5, the middle.
    const auto drag = [&packs, &thumb](Vec3 pixel) {
        packs.OnLevelPackCoverHold(pixel);
        thumb.SetThumbPositionByPercentage(packs.Object().Position().x / packs.maxOffset);
    };
    MakeWorldButton(cover, Vec2{0.9f},
                    {.press = [&packs](Vec3 pixel) { packs.OnLevelPackCoverPress(pixel); },
                     .hold = drag,
                     .tap = [&island] { island.OnClick(); }});
}

/// A glow across the view, stars that trail the packs, and a mark at each of three edges.
void AddPackBackdrop(SceneObject& root, SceneObject& packs) {
    AddPicture(root, GetStockSprite(StockSprite::Glow), Vec2{2}, {0, 0, 5}).Add<StretchToFill>();

    SceneObject& stars = root.AddChild("Stars");
    auto& parallax = stars.Add<ParallaxAnchor>();
    parallax.topLayerObject = packs;
    parallax.scrollSpeedPercentage = 0.3f;
    // Fifteen stars from x = -2 to x = 5, further to the right because the packs scroll to the
    // left. For a negative odd number `i % 2` is -1, which still counts as true, so the two
    // heights alternate across zero as well.
    for (int i = -4; i <= 10; ++i) AddPicture(stars, "sparkle", Vec2{0.08f}, Vec3(i * 0.5, i % 2 ? 0.76 : 0.86, 4));

    for (const bool left : {true, false}) {
        SceneObject& side = root.AddChild("Side");
        auto& hug = side.Add<HugTheSide>();
        hug.leftSide = left;
        hug.offset = 0.1f;
        AddPicture(side, left ? "arrow_left" : "arrow_right", Vec2{0.12f}, {left ? -0.02f : 0.02f, -0.45f, -2});
    }
    SceneObject& top = root.AddChild("Top");
    top.Add<MoveToScreenEdge>().topEdge = true;
    AddPicture(top, "cookie", Vec2{0.12f}, {0, -0.08f, -2});
}

void BuildLevelPacks(SceneObject& root) {
    using Menu = MotherBrain_WorldSelect;
    AddFlatView(root, 1, 1);
    auto& packs = root.AddChild("Packs").Add<LevelPackCoverAnchor>();
    // The furthest the row may move, a negative number because it moves to the left. With 8 worlds
    // it is -7 * 1.1 = -7.7, which brings the last pack to where the first one began.
    packs.maxOffset = (1 - WorldCount::numWorlds) * kPackSpacing;
    auto& menu = root.Add<Menu>();
    menu.worldRoot = packs.Object();
    // The display is brought up to date at the start, when worldRoot and all the packs are in
    // place.
    AtStart(root, [&menu] { menu.UpdateDataDisplay(); });

    // The slider comes before the packs, because each pack's drag also moves the thumb.
    SliderThumb& thumb = AddPackSlider(root, packs.Object());
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) AddPack(packs, thumb, worldId);
    AddPackBackdrop(root, packs.Object());

    const auto buttons = Row(SafeCanvas(root)).At(Anchor::Bottom, {0, kGap / 2});
    TextButton(buttons, {"Worlds", Secondary, Menu::GoToMainMenu, "back"});
    // The slot is read at the tap, so it is the current one then and not the one from when the
    // scene was built.
    const auto play = [] {
        Menu::OnTestPlayLevel(StaticDataManager::GetLevelIdForSlot(GlobalData::Instance()._currentLevelSlot));
    };
    TextButton(buttons, {"Test", Primary, play, "play"});
}

void BuildStartDialog(SceneObject& root) {
    // The title and the goal are only placeholders. The dialog holds handles to both labels, to
    // write the chosen level into them.
    auto& dialog = root.Add<StartGameDialog>();
    SceneObject& panel = WoodPanel(root, "Level");
    dialog.levelNameText = TitleOf(panel);
    dialog.levelGoalText = Label(panel, "", TextStyle::Heading).Named("Goal");
    ButtonRow(panel, {{"Cancel", Secondary, [&dialog] { dialog.Cancel(); }, "back"},
                      {"Play", Primary, [&dialog] { dialog.PlayGame(); }, "play"}});
}

/// The last island leads back to the level packs.
SceneObject& AddMapIsland(SceneObject& root, int position) {
    SceneObject& object = root.AddChild(fmt::format("Island{}", position));
    object.SetLocalPosition({kMapPlaces[position - 1], 0});
    BuildLevelIsland(AddTilted(object, "Model", {0, 0, -2}, 2), Zi2Tileset::eWorld1, position);

    auto& island = object.Add<LevelIsland>();
    island.displayLevelID = position;
    island.levelID = StaticDataManager::GetLevelIdForSlot(LevelSlot(1, position));
    // True only for the last place. That island gets no stars, and its goldStars is left as it
    // was.
    island.isWorld = position == std::ssize(kMapPlaces);
    island.myWorldMapScene = kLevelPacksScene;

    const auto sign = Column(AddWorldSign(object, {0, 0.15f, -5}, 0.007f), 0);
    island.levelDisplayIDText = Label(sign, "Packs", TextStyle::Title);
    if (!island.isWorld) island.goldStars = Stars(sign, 0, 48).stars;

    // On a child, so that the path does not swell with the first island.
    MakeWorldButton(object.AddChild("Button"), Vec2{1.8f}, {.tap = [&island] { island.OnClick(); }});
    return object;
}

void BuildWorldMap(SceneObject& root) {
    AddFlatView(root, 4.2f, 8);
    // The object has to carry the name that the component itself declares in kObjectName.
    auto& map = root.AddChild(MotherBrain_WorldMap::kObjectName).Add<MotherBrain_WorldMap>();
    // The islands go into islandArray in order of position, so index 0 is island 1.
    for (int position = 1; position <= std::ssize(kMapPlaces); ++position)
        map.islandArray.emplace_back(AddMapIsland(root, position));
    map.startGameDialog = HiddenDialog(root, "StartGameDialog", BuildStartDialog).Get<StartGameDialog>();
}

}  // namespace

void RegisterOlderMenuScenes() {
    RegisterDeveloperScene("MainMenu", BuildMainMenu);
    RegisterDeveloperScene(kHelpScene, BuildHelp);
    RegisterDeveloperScene(kLevelPacksScene, BuildLevelPacks);
    RegisterDeveloperScene(kWorldMapScene, BuildWorldMap);
}
