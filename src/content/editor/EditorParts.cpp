/*
 * Supplies the shared pieces of the editor's panel and dialogs: tool icons, picture buttons,
 * marks, captioned columns, number fields and dialog frames. The layout helpers build under the
 * parent they are given and hand back the new piece, so that callers can go on to adjust it or
 * attach components. Icons are looked up by path, and the road picture is registered here on first
 * request.
 */
#include "content/editor/EditorParts.h"

#include "board/TileMap.h"
#include "content/art/Icons.h"
#include "content/art/TerrainArt.h"
#include "engine/render/ModelSprite.h"
#include "engine/shapes/Shape.h"
#include "ui/editor/EditorTools.h"
#include "ui/editor/widgets/Highlight.h"

namespace {

/// Gold would be lost on the cream of a panel.
constexpr Color kCurrentColor = Rgb(0xff6a13);

/// Two bends, seen from high above.
SpritePtr RoadIcon(Zi2Tileset tileset) {
    const std::string path = "Icons/Roads/" + NameOf(tileset);
    // Captures by value, because the sprite's maker holds a copy of this lambda and may run after
    // RoadIcon has returned.
    const auto road = [=] {
        return Shape{*RoadMesh(tileset, RoadPiece::eNW)} +
               Shape{*RoadMesh(tileset, RoadPiece::eSE)}.At(0, kGameTileWH, 0);
    };
    // The path includes the tileset's name, so a tileset's icon is registered once and found again
    // on later calls.
    if (!FindSprite(path))
        RegisterSprite(path, [=] { return ModelSprite(path, road, {.rotation = Euler({25, 0, -20})}); });
    return FindSprite(path);
}

}  // namespace

SpritePtr ToolIcon(EditorMode mode, Zi2Tileset tileset) {
    switch (mode) {
        case EditorMode::ePlayGame: return FindSprite("Icons/hand");
        case EditorMode::eToggleShowTile: return FindSprite("Icons/map");
        case EditorMode::eDoodadPresent: return FindSprite("Icons/gift");
        case EditorMode::eDoodadNonBuildableGround: return FindSprite("Icons/no_build");
        case EditorMode::eSpawn: return FindSprite(PropIconPath(DoodadType::eSpawnSpot_DefaultDoor));
        case EditorMode::ePath: return RoadIcon(tileset);
        default: break;
    }
    // Modes without a fixed picture take it from their tool: a tower wins over a doodad, and a
    // doodad without a prop icon falls back to the obstacle picture of the tileset.
    const EditorTool& tool = ToolOf(mode);
    if (tool.tower != TowerType::None) return FindSprite(TowerIconPath(tool.tower));
    const SpritePtr prop = FindSprite(PropIconPath(tool.doodad));
    return prop ? prop : FindSprite(ObstacleIconPath(tileset, tool.doodad));
}

Piece<Button> PictureButton(SceneObject& parent, const ButtonSpec& spec, float iconSize) {
    // The object is named after the caption when the spec has no name of its own.
    const auto button = BlankButton(parent, spec.name.empty() ? spec.text : spec.name, spec.tone, spec.action);
    button.rect().SetSize(Vec2{0});
    auto& layout = button.Object().Get<LinearLayout>();
    layout.axis = Axis::Vertical;
    layout.spacing = 0;
    layout.padding = Padding{9, 9, layout.padding->top, layout.padding->bottom};
    Icon(button, spec.icon, iconSize);
    const auto caption = Label(button, spec.text, spec.tone == Neutral ? TextStyle::Body : TextStyle::Outlined);
    caption->fontSize = 26;
    caption->minFontSize = 16;
    caption->outlineColor = OutlineOn(spec.tone);
    return button;
}

SceneObject& CurrentMark(SceneObject& button, float outset) {
    return Backing(button, Surface::Ring, kCurrentColor, outset).Named("Current");
}

void MarkWhile(SceneObject& button, std::function<bool()> isCurrent) {
    // The test outlives this call inside Highlight, so whatever it captures must last as long as
    // the button.
    button.Add<Highlight>(CurrentMark(button), std::move(isCurrent));
}

Piece<LinearLayout> Captioned(SceneObject& parent, std::string_view caption) {
    const auto group = Column(parent, 3);
    group->stretchChildren = true;
    Label(group, caption, TextStyle::Caption)->alignment = Anchor::Left;
    return group;
}

NumberField& AddNumberField(SceneObject& parent, const NumberRule& rule, float width) {
    return TextField(parent, rule.name, {}, width).Object().Add<NumberField>(rule);
}

SceneObject& DialogPanel(EditorDialog& dialog, std::string_view title, Vec2 size) {
    return WoodPanel(dialog.Object(), title,
                     {.onClose = [&dialog] { dialog.ToggleSelf(); }, .ribbon = Secondary, .size = size});
}
