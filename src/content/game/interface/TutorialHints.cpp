/*
 * Builds the tutorial of the first levels: a list of steps per lesson, a hand over the board, a
 * bubble of words for each orientation and a hand on each play button. Lessons() holds the steps,
 * AddHints() turns one lesson into hidden objects around a TutorialHint, and BuildTutorialHints()
 * stores the results by index in a Tutorials component on the canvas. Nothing shows until the
 * ShowTutorials hook is called.
 */
#include "content/game/interface/TutorialHints.h"

#include "content/game/interface/DialogParts.h"
#include "level/Zi2GameManager.h"
#include "ui/tutorials/TutorialHint.h"
#include "ui/tutorials/Tutorial_TapGameTile.h"
#include "ui/tutorials/Tutorials.h"

namespace {

using Steps = std::vector<TutorialHint::Step>;

constexpr float kHandSize = 96;
constexpr float kPlayHandSize = 84;
constexpr Vec2 kOnPlay{18, 16};  // from the middle of the play button, so that the hand stays on it

using Side = Handle<SceneObject> InBothLayouts::*;

using enum TutorialHint::Deed;

/// The tiles are those of the first six boards of levels/world1. Each lesson ends by saying what wins the level.
std::array<Steps, Tutorials::kLevelIds.size()> Lessons() {
    const TutorialHint::Step holdOut{{}, "Hold out for 10 waves to win!", Read};
    // The array is as long as Tutorials::kLevelIds and lessons are matched by index, so their
    // order matters. An entry left out at the end would become a lesson without steps.
    return {Steps{{TileCoords{3, 4}, "Tap the tile to build a Blaster", Build},
                  {TileCoords{5, 4}, "Now build one more!", Build},
                  holdOut},
            Steps{{TileCoords{3, 4}, "Build a tower in their way", Build},
                  {TileCoords{3, 3}, "They walk round it. Make it longer!", Build},
                  {TileCoords{3, 5}, "One more beside it", Build},
                  {TileCoords{4, 3}, "And the last one here", Build},
                  holdOut},
            Steps{{TileCoords{4, 4}, "Tap the Blaster to upgrade it", Upgrade}, holdOut},
            Steps{{TileCoords{3, 1}, "Guard the jar first: build here", Build},
                  {TileCoords{5, 4}, "Now a Blaster next to the rock", Build},
                  {TileCoords{4, 4}, "Tap the rock to target it", Break},
                  {TileCoords{4, 4}, "The best spot is free. Build here!", Build},
                  holdOut},
            Steps{{TileCoords{4, 4}, "Build a Blaster between the bushes", Build},
                  {TileCoords{6, 3}, "And one by the road", Build},
                  {TileCoords{2, 3}, "One more on the other side", Build},
                  {TileCoords{3, 4}, "Beat the clock: target this bush!", Break},
                  {TileCoords{5, 4}, "Quick, now the other bush!", Target},
                  holdOut},
            Steps{{TileCoords{4, 3}, "Break the toadstool for more land", Break}, holdOut}};
}

// The tap handler keeps a reference to the hint, so the hint must live as long as the bubble. The
// label starts empty because its words change from step to step.
TutorialHint::Bubble AddBubble(SceneObject& notices, const TutorialHint& hint) {
    const auto bubble = Bubble(notices).Named("TutorialHint").Hidden();
    bubble->padding = {26, 26, 12, 22};
    auto& tapper = bubble.Object().Add<Tutorial_TapGameTile>();
    MakeTappable(bubble, [&hint] { hint.PressPointedTile(); });
    return {Label(bubble, "").Named("HintText"), tapper};
}

Tutorials::Hints AddHints(SceneObject& overTheBoard, const HudSlots& hud, const InBothLayouts& playButtons,
                          Steps steps) {
    SceneObject& root = Layer(overTheBoard, "BoardHint").Hidden();
    auto& hint = root.Add<TutorialHint>();
    hint.m_steps = std::move(steps);
    // The pointer has no size and hangs from the bottom left corner. The hand is a separate object
    // on it, so pulsing the hand leaves the pointer's own scale alone.
    hint.m_hand = Area(root, "Pointer", Vec2{0}).At(Anchor::BottomLeft).Hidden();
    // A negative amount makes the hand shrink, here from 1 to 0.84 and back, as if it were
    // tapping.
    Pulse(PointingHand(hint.m_hand->Object(), kHandSize), -0.16f);

    hint.m_bubbles = {AddBubble(*hud.notices.landscape, hint), AddBubble(*hud.notices.portrait, hint)};
    // One member pointer picks both the play button and the slot for its hand, so the two
    // orientations cannot be mixed up.
    for (const Side side : {&InBothLayouts::landscape, &InBothLayouts::portrait}) {
        const auto hand = Area(*(playButtons.*side), "PlayPointer", Vec2{0}).At(Anchor::Center, kOnPlay).Hidden();
        Pulse(PointingHand(hand, kPlayHandSize), -0.16f);
        hint.m_playPointers.*side = hand.Object();
    }
    // The bubbles hang under the notices and not under the root, so showing or hiding the root
    // does not reach them. They are handed over beside it for that reason.
    return {root, {hint.m_bubbles[0].button->Object(), hint.m_bubbles[1].button->Object()}};
}

}  // namespace

void BuildTutorialHints(const GameScene& scene, const HudSlots& hud) {
    auto& tutorials = scene.canvas.Add<Tutorials>();
    tutorials.m_timeControls = hud.timeControls;
    auto lessons = Lessons();
    for (size_t i = 0; i < lessons.size(); ++i) {
        tutorials.m_hints[i] =
            AddHints(*scene.game.board.view.m_gameUICanvas, hud, scene.game.gcm.playButtons, std::move(lessons[i]));
    }
    // The hook refers to the component on the canvas, so it must not be called once that canvas is
    // gone.
    scene.game.hooks.ShowTutorials = [&tutorials] { tutorials.ShowTutorialStuff(); };
}
