#include "content/game/interface/TutorialHints.h"

#include "board/towers/TowerBrain.h"
#include "content/game/interface/DialogParts.h"
#include "level/Zi2GameManager.h"
#include "ui/tutorials/TutorialHint.h"
#include "ui/tutorials/Tutorial_TapGameTile.h"
#include "ui/tutorials/Tutorials.h"

namespace {

using Steps = std::vector<TutorialHint::Step>;

constexpr float kHandSize = 96;

bool HasTower(const Zi2GameTile& tile) {
    return tile.myTower;
}

bool IsUpgraded(const Zi2GameTile& tile) {
    return !tile.myTower || tile.myTower->towerLevel > 1;
}

bool IsCleared(const Zi2GameTile& tile) {
    return !tile.myObstacle;
}

bool IsMarked(const Zi2GameTile& tile) {
    return IsCleared(tile) || tile.myObstacle == Board::Instance().currentDoodadTarget;
}

/// The tiles are those of the first six boards of levels/world1.
std::array<Steps, Tutorials::kLevelIds.size()> Lessons() {
    return {Steps{{{3, 4}, "Tap the tile to build a Blaster", HasTower}, {{5, 4}, "Now build one more!", HasTower}},
            Steps{{{4, 3}, "Build a tower to block their way", HasTower},
                  {{4, 5}, "Make their walk even longer", HasTower}},
            Steps{{{4, 4}, "Tap the Blaster to upgrade it", IsUpgraded}},
            Steps{{{4, 4}, "Tap the rock to target it", IsMarked}},
            Steps{{{3, 4}, "Beat the clock: target this bush!", IsCleared},
                  {{5, 4}, "Quick, now the other bush!", IsMarked}},
            Steps{{{4, 4}, "Break the toadstool for more land", IsMarked}}};
}

TutorialHint::Bubble AddBubble(SceneObject& notices) {
    const auto bubble = Bubble(notices).Named("TutorialHint").Hidden();
    bubble->padding = {26, 26, 12, 22};
    auto& tapper = bubble.Object().Add<Tutorial_TapGameTile>();
    MakeTappable(bubble, [&tapper] { tapper.OnTap(); });
    return {Label(bubble, "").Named("HintText"), tapper};
}

Tutorials::Hints AddHints(SceneObject& overTheBoard, const HudSlots& hud, Steps steps) {
    SceneObject& root = Layer(overTheBoard, "BoardHint").Hidden();
    auto& hint = root.Add<TutorialHint>();
    hint.m_steps = std::move(steps);
    hint.m_hand = Area(root, "Pointer", Vec2{0}).At(Anchor::BottomLeft).Hidden();
    Pulse(PointingHand(hint.m_hand->Object(), kHandSize), -0.16f);

    hint.m_bubbles = {AddBubble(*hud.notices.landscape), AddBubble(*hud.notices.portrait)};
    return {root, {hint.m_bubbles[0].button->Object(), hint.m_bubbles[1].button->Object()}};
}

}  // namespace

void BuildTutorialHints(const GameScene& scene, const HudSlots& hud) {
    auto& tutorials = scene.canvas.Add<Tutorials>();
    tutorials.m_timeControls = hud.timeControls;
    auto lessons = Lessons();
    for (size_t i = 0; i < lessons.size(); ++i) {
        tutorials.m_hints[i] = AddHints(*scene.game.board.view.m_gameUICanvas, hud, std::move(lessons[i]));
    }
    scene.game.hooks.ShowTutorials = [&tutorials] { tutorials.ShowTutorialStuff(); };
}
