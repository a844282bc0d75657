/*
 * Finds the point on the screen where a tap would reach a given object or tile, and reads the
 * texts shown. A name or text first becomes a list of candidates, hidden ones included, and the
 * first that yields a point wins. Widgets are tried through the interface, and buttons in the
 * world through the camera and a ray. When none yields a point, the same list serves to explain
 * why. Nothing is kept between calls, so a point holds only until the screen changes.
 */
#include "drive/ScreenContents.h"

#include <algorithm>
#include <optional>

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/input/rud_instantbutton3.h"
#include "drive/DriveError.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "platform/Screen.h"

namespace {

/// Where to try a tile, from its centre and in tiles: a pickup may well float over the middle.
constexpr Vec2 kTileSpots[] = {{0, 0}, {-0.35f, -0.35f}, {0.35f, -0.35f}, {-0.35f, 0.35f}, {0.35f, 0.35f}};

/// Whether `path` is the object's name, after those of any of the objects that it lies within.
bool IsCalled(const SceneObject& object, std::string_view path) {
    // The ancestors in a path need not be direct parents. For "Canvas/Close", an object named
    // Close leaves "Canvas" to match, and any object above it may supply that, even with a Dialog
    // in between.
    if (path == object.Name()) return true;
    if (!path.ends_with('/' + object.Name())) return false;
    path.remove_suffix(object.Name().size() + 1);
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (IsCalled(*ancestor, path)) return true;
    }
    return false;
}

/// Those with that name, hidden ones too, and then those that show that text, from the front.
std::vector<const SceneObject*> Candidates(std::string_view nameOrText) {
    // Hidden objects stay in the list so that a failure can say "it is hidden" rather than that
    // nothing has the name.
    std::vector<const SceneObject*> found;
    const auto collect = [&](const SceneObject& object) {
        if (IsCalled(object, nameOrText)) found.push_back(&object);
    };
    for (SceneObject* root : Scenes::AllRoots()) root->Visit(collect, Search::All);

    const std::vector<VisibleText> texts = ShownTexts();
    for (auto shown = texts.rbegin(); shown != texts.rend(); ++shown) {
        if (shown->text == nameOrText) found.push_back(shown->object);
    }
    return found;
}

// A running level is seen through its board's camera, other scenes through the main one. Null when
// there is no main camera either.
const Camera* WorldCamera() {
    return Board::Find() ? &Board::Instance().view.ActiveCamera() : Camera::Main();
}

std::optional<Vec2> ScreenPointOf(Vec3 worldPoint) {
    const Camera* camera = WorldCamera();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(worldPoint);
    const Rect screen{Vec2{0}, platform::ScreenSize()};
    // A point behind the camera can also project to a place within the screen, so the depth has to
    // be checked too.
    return point.z > 0 && screen.Contains(point) ? std::optional<Vec2>(point) : std::nullopt;
}

/// The middle of the world button that the object is or holds.
std::optional<Vec2> WorldButtonPoint(const SceneObject& object) {
    // The button may be the object itself or lie below it, so a script can name the parent. The
    // collider's centre is local to the button and has to be transformed into the world.
    const auto* button = object.FindInChildren<rud_instantbutton3>();
    const auto* collider = button ? button->Find<Collider>() : nullptr;
    return collider ? ScreenPointOf(button->Object().TransformPoint(collider->center)) : std::nullopt;
}

std::optional<Vec2> TapPointOfWorldButton(const SceneObject& object) {
    const std::optional<Vec2> point = WorldButtonPoint(object);
    // A widget in front would take the tap. A point also implies that a camera exists, which the
    // next line relies on.
    if (!point || IsPointerOverWidget(*point)) return std::nullopt;
    const std::optional<RayHit> hit = Physics::Raycast(WorldCamera()->ScreenPointToRay(*point), MaskOf(kTapLayer));
    // The ray stops at the nearest collider on the tap layer. If that belongs to something else,
    // the button is covered.
    return hit && hit->collider->Object().IsWithin(object) ? point : std::nullopt;
}

// Follows the order of the list, so an object with the name is preferred to one that shows it as
// text. Inactive ones are passed over.
std::optional<Vec2> FindTapPoint(const std::vector<const SceneObject*>& candidates) {
    for (const SceneObject* object : candidates) {
        if (!object->IsActiveInScene()) continue;
        if (const std::optional<Vec2> point = TapPointOf(*object)) return point;
        if (const std::optional<Vec2> point = TapPointOfWorldButton(*object)) return point;
    }
    return std::nullopt;
}

// Expects that FindTapPoint has already failed for these candidates, and explains the first active
// one, even if others failed for other reasons.
std::string WhyNotTappable(const std::vector<const SceneObject*>& candidates) {
    if (candidates.empty()) return "nothing has that name or shows that text";
    const auto active = std::find_if(candidates.begin(), candidates.end(),
                                     [](const SceneObject* object) { return object->IsActiveInScene(); });
    if (active == candidates.end()) return "it is hidden";

    const std::optional<Rect> visible = VisibleRectOf(**active);
    const std::optional<Vec2> middle = visible ? visible->Center() : WorldButtonPoint(**active);
    if (!middle) return "it is out of sight";
    const SceneObject* widget = WidgetAt(*middle);
    // If the widget found is the object itself, naming it as the obstacle would make no sense, so
    // the general reason is given.
    return widget && widget != *active ? "a tap there goes to " + widget->Name() : "no tap reaches it";
}

}  // namespace

std::vector<std::string> LoadedSceneNames() {
    std::vector<std::string> names;
    for (const SceneObject* root : Scenes::Loaded()) names.push_back(root->Name());
    return names;
}

std::vector<VisibleText> ShownTexts() {
    std::vector<VisibleText> texts = VisibleTexts();
    // A script line cannot hold a line break, so a label "Try\nAgain" is matched as "Try Again".
    for (VisibleText& shown : texts) std::replace(shown.text.begin(), shown.text.end(), '\n', ' ');
    return texts;
}

bool ShowsText(std::string_view part) {
    const std::vector<VisibleText> texts = ShownTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const VisibleText& shown) { return shown.text.find(part) != std::string::npos; });
}

glm::vec2 PointToTap(std::string_view nameOrText) {
    const std::vector<const SceneObject*> candidates = Candidates(nameOrText);
    if (const std::optional<Vec2> point = FindTapPoint(candidates)) return *point;
    throw DriveError("cannot tap {}: {}", nameOrText, WhyNotTappable(candidates));
}

// Makes the same search as PointToTap, but returns false where that would throw.
bool CanTap(std::string_view nameOrText) {
    return FindTapPoint(Candidates(nameOrText)).has_value();
}

glm::vec2 PointToTapTile(int x, int y) {
    const Board* board = Board::Find();
    if (!board) throw DriveError("no level is running");
    const Zi2GameTile* tile = board->theMap.GetGameTileNull(x, y);
    if (!tile) throw DriveError("the board has no tile {} {}", x, y);
    if (!tile->Object().IsActiveInScene()) throw DriveError("cannot tap tile {} {}: it is hidden", x, y);

    // Stays as it is only if all the spots are off the screen. Otherwise the error names the
    // widget over the last covered spot.
    std::string reason = "it is out of sight";
    for (const Vec2 spot : kTileSpots) {
        // Spots are in tiles, so they are scaled to the board's units, then placed in the world by
        // the group's transform and projected to the screen.
        const Vec3 onBoard = board->theMap.GetGameTileLocalPos(x, y) + Vec3(spot * kGameTileWH, 0);
        const std::optional<Vec2> point = ScreenPointOf(board->gameTilesGroup->TransformPoint(onBoard));
        if (!point) continue;
        const SceneObject* widget = WidgetAt(*point);
        if (!widget) return *point;
        reason = "a tap there goes to " + widget->Name();
    }
    throw DriveError("cannot tap tile {} {}: {}", x, y, reason);
}
