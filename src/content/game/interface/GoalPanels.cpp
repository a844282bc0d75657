/*
 * Builds the goal panels out of templates that find each other by path. A panel holds the
 * templates of its criterion rows and of its reward display, while the pictures for criteria and
 * rewards are registered under paths computed from their type. Each builder adds a component from
 * ui/goals and fills its fields with the widgets it makes; showing and changing them is left to
 * those components. Panels and rows come in a wide and a narrow look, and the same builders make
 * both from a PlateLook.
 */
#include "content/game/interface/GoalPanels.h"

#include "content/art/Icons.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "ui/goals/GameGoalCriteriaDisplayItem.h"
#include "ui/goals/GoalIcons.h"
#include "ui/goals/GoalPlate.h"
#include "ui/goals/GoalRewardDisplay.h"
#include "ui/legacy/GoalQueueDisplay.h"

namespace {

constexpr std::string_view kPlatePath = "Goals/GoalPlate";
constexpr std::string_view kNarrowPlatePath = "Goals/GoalPlateNarrow";
constexpr std::string_view kNarrowCriterionRowPath = "Goals/CriteriaDisplayItemNarrow";
constexpr std::string_view kRewardDisplayPath = "Goals/GoalRewardDisplay";

constexpr float kSmallFont = 27;
constexpr float kTextWidth = 98;  // a time wraps at it
constexpr float kRewardSize = 46;
constexpr float kMarkSize = 38;
constexpr Vec2 kMarkOffset{-2, -2};   // inside the picture, clear of the number beside it
constexpr float kRewardPunch = 0.8f;  // the label's pop stays inside the panel
constexpr float kSparkleSeconds = 0.6f;
constexpr Color kDarkestBrown = Rgb(0x1c0d03);  // pure red must show against it
constexpr Color kTimerColor = kBrightGreen.WithAlpha(0.8f);

Piece<Text> SmallLabel(SceneObject& parent, std::string_view text) {
    const auto label = Label(parent, text, TextStyle::OutlinedCaption);
    label->fontSize = kSmallFont;
    label->minFontSize = 0;
    label->lineHeight = 0.98f;
    label->outlineColor = kDarkestBrown;
    return label;
}

/// Turns an object into a row or column that is as large as its content.
LinearLayout& LineUp(SceneObject& root, Axis axis, float spacing) {
    root.Add<RectTransform>();
    root.Add<SizeFitter>();
    return root.Add<LinearLayout>(axis, spacing);
}

SceneObject& AddSparkle(SceneObject& parent) {
    const auto sparkle = Icon(parent, "sparkle", 2 * kCriterionIconSize).Hidden();
    sparkle.Object().Add<Animator>([&image = *sparkle](const Animator& animator) {
        const float t = Clamp01(animator.Age() / kSparkleSeconds);
        image.Object().SetLocalScale(EaseOut(t));
        image.SetAlpha(1 - t);
    });
    return sparkle;
}

/// The sizes of a panel and its rows. The narrow one gives four equal panels room across an upright phone, with its
/// pictures and words as large as ever: each picture stands above its words, and a unit below its number.
struct PlateLook {
    float pictureGap = 6;
    // A time in the row wraps at this width, which the row component receives as m_timeTextWidth.
    float timeWidth = kTextWidth;
    bool isStacked = false;
    float width = 0;  // above 0, the same for every panel
    float rewardInset = 4;
    std::string_view rowPath = kCriterionRowPath;
};

constexpr PlateLook kWidePlate{};
// With the picture above the words, a time may use all that the padding leaves: 162 - 15 - 17 =
// 130 units, against 98 in the wide look.
constexpr PlateLook kNarrowPlate{.pictureGap = 0,
                                 .timeWidth = kNarrowPlateWidth - kPlatePadding.left - kPlatePadding.right,
                                 .isStacked = true,
                                 .width = kNarrowPlateWidth,
                                 .rewardInset = 1,
                                 .rowPath = kNarrowCriterionRowPath};

// Both looks run through the same steps and differ in axis, gaps and alignment, so a widget added
// here appears in the wide and the narrow row alike.
void BuildCriterionRow(SceneObject& root, const PlateLook& look) {
    auto& row = root.Add<GameGoalCriteriaDisplayItem>();
    const Vec2 side = look.isStacked ? Anchor::Center : Anchor::Left;
    LineUp(root, look.isStacked ? Axis::Vertical : Axis::Horizontal, look.pictureGap).alignment = side;

    const auto picture = Area(root, "Picture", Vec2{kCriterionIconSize});
    // Eight units larger than the criterion's picture, the fill shows as a rim of 4 units around
    // it. It is added before IconRoot so that it lies behind the picture.
    row.m_timerFill = Icon(picture, SurfaceSprite(Surface::Knob), kCriterionIconSize + 8).Named("TimerFill");
    row.m_timerFill->fill = Image::Fill::Clockwise;
    row.m_timerFill->color = kTimerColor;
    row.m_criteriaTypeIconRoot = Layer(picture, "IconRoot");
    row.m_noSmokingIcon = Icon(picture, "no", kMarkSize).At(Anchor::BottomLeft, Vec2{-6, -2});
    // Tick and cross share one corner and both start hidden, as a new row is neither completed nor
    // failed.
    row.m_completedGoalCheckmarkIcon =
        Icon(picture, "tick", kMarkSize).Named("Done").At(Anchor::BottomRight, kMarkOffset).Hidden();

    row.m_failedGoalIcon =
        Icon(picture, "cross", kMarkSize).Named("Failed").At(Anchor::BottomRight, kMarkOffset).Hidden();
    row.m_incrementCriteriaEffect = AddSparkle(picture);

    const auto texts = Column(root, look.isStacked ? 0 : 3);
    texts->alignment = side;
    row.m_captionText = SmallLabel(texts, "");
    row.m_captionText->alignment = side;
    row.m_captionText->color = Rgb(0xffe9b8);
    const auto amount = look.isStacked ? Column(texts, 0) : Row(texts, 6);
    // In the wide look the unit, in the smaller font, stands at the foot of the number beside it.
    amount->alignment = look.isStacked ? side : Anchor::BottomLeft;
    const auto number = SmallLabel(amount, "").Named("CriterionText");
    // The number gives up the fitter that its label came with, so that its box no longer follows
    // its text and a long time can wrap at timeWidth.
    number.Object().Remove(number.Object().Get<SizeFitter>());
    number->fontSize = 31;
    number->alignment = side;
    row.m_goalNumRemainingText = number;
    row.m_timeTextWidth = look.timeWidth;
    row.m_unitText = SmallLabel(amount, "");
}

void BuildRewardDisplay(SceneObject& root) {
    auto& display = root.Add<GoalRewardDisplay>();
    LineUp(root, Axis::Vertical, 0);
    display.m_rewardLabel = SmallLabel(root, "Reward").Named("RewardLabel");
    display.punchAmount = kRewardPunch;
    const auto prize = Row(root, 2);
    // The root for the reward's picture is the same row that holds the tick and the cross, so
    // whatever is put under it lines up with these marks.
    display.m_goalRewardTypeDisplayRoot = prize;
    display.m_successCheckmark = Icon(prize, "tick", kRewardSize).Named("GoalDone");

    display.m_failX = Icon(prize, "cross", kRewardSize).Named("GoalFailed");
}

// Stacks a header, the criterion rows and the reward. The rows and the reward start empty: the
// plate gets their roots and the templates to fill them with.
void BuildPlate(SceneObject& root, const PlateLook& look) {
    auto& plate = root.Add<GoalPlate>();
    LinearLayout& layout = LineUp(root, Axis::Vertical, 4);
    layout.padding = kPlatePadding;
    layout.stretchChildren = true;
    root.Add<Image>(SurfaceSprite(Surface::Pill));
    // Panels side by side are as high as the highest, each with its reward at the bottom.
    auto& element = root.Add<LayoutElement>();
    element.flexibleHeight = 1;
    // The narrow look asks for 162 in both fields, which makes the four panels equal. The wide
    // look passes 0 and so asks for no common width.
    element.minWidth = element.preferredWidth = look.width;

    plate.m_goalHeader = Label(root, "", TextStyle::OutlinedCaption).Named("GoalHeader");
    plate.m_goalHeader->color = kBrightGold;
    // The rows take the height that is left over when a panel is stretched to match its neighbour,
    // which pushes the reward to the bottom.
    const auto rows = Column(root, 2).Tall();
    rows->stretchChildren = true;
    rows->alignment = Anchor::Top;
    plate.m_gameGoalCriteriaDisplayItemRoot = rows;
    const auto reward = Row(root);
    reward->padding = Padding::Sides(look.rewardInset, 4);
    Backing(reward, Surface::Rounded, kBlack.WithAlpha(0.22f));
    plate.m_gameGoalRewardRoot = Row(reward);  // it shakes, and the backing must not
    plate.m_criteriaDisplayPrefab = LoadTemplate(look.rowPath);
    plate.m_goalRewardDisplayPrefab = LoadTemplate(kRewardDisplayPath);
}

// The builder captures its own copy of the sprite's name, because callers pass temporaries and
// loop variables that may be gone when the template is built.
void RegisterCriterionIcon(std::string_view path, const std::string& sprite, bool isUpgrade = false) {
    RegisterTemplate(path, [sprite, isUpgrade](SceneObject& root) {
        root.Add<CriteriaTypeIcon>();
        root.Add<Image>(FindSprite(sprite));
        if (isUpgrade) Icon(root, "upgrade", kMarkSize).At(Anchor::TopLeft, {-8, 4});
    });
}

void RegisterCriterionIcons() {
    using enum GameGoalCriteriaTypeV2;
    // Fixes the tileset for criteria that are registered once. Only the obstacles at the end of
    // this function get a picture for each tileset.
    const auto path = [](const GameGoalCriteriaV2& criterion) {
        return CriteriaIconPath(criterion, Zi2Tileset::eWorld1);
    };
    RegisterCriterionIcon(kUnknownIconPath, "Icons/question");
    RegisterCriterionIcon(path({surviveWave}), "Icons/wave");
    RegisterCriterionIcon(path({keepCookies}), "Icons/cookie");
    RegisterCriterionIcon(path({timer}), "Icons/timer");

    std::vector<TowerType> towers = AllOf<TowerType>();
    // numTypes is appended by hand to stand for any tower. It shares the plain tower picture with
    // None, so TowerIconPath is not asked about either of them.
    towers.push_back(TowerType::numTypes);
    for (const TowerType tower : towers) {
        const bool isAny = tower == TowerType::numTypes || tower == TowerType::None;
        const std::string sprite = isAny ? "Icons/tower" : TowerIconPath(tower);
        RegisterCriterionIcon(path({.m_criteriaType = buildTower, .m_towerType = tower}), sprite);
        RegisterCriterionIcon(path({.m_criteriaType = upgradeTower, .m_towerType = tower}), sprite, true);
    }
    for (const DoodadType doodad : AllOf<DoodadType>()) {
        // This type gets no icon, so no criterion should ask for its destruction.
        if (doodad == DoodadType::eNonBuildableGround) continue;
        if (IsCommonDoodadType(doodad)) {
            RegisterCriterionIcon(path({destroyDoodads, doodad}), PropIconPath(doodad));
            continue;
        }
        // An obstacle that is not common to the worlds looks different in each of them, so every
        // pair of world and doodad has a path and a picture of its own.
        for (const Zi2Tileset world : AllOf<Zi2Tileset>()) {
            RegisterCriterionIcon(CriteriaIconPath({destroyDoodads, doodad}, world), ObstacleIconPath(world, doodad));
        }
    }
}

// Holds bare pointers that the template's builder keeps, so the strings must outlive it, as
// literals do.
struct RewardLook {
    const char* icon;
    int count = 1;
    const char* text = "";
};

void RegisterRewardIcon(std::string_view path, RewardLook look) {
    RegisterTemplate(path, [look](SceneObject& root) {
        auto& item = root.Add<GoalRewardDisplayItem>();
        LineUp(root, Axis::Horizontal, 2);
        // The negative spacing overlaps repeated pictures by a third: three stars take 3 * 46 - 2
        // * 46 / 3, about 107 units, instead of 138.
        const auto icons = Row(root, -kRewardSize / 3);
        // The field is set on every turn and ends up with the last picture, such as the third star
        // of three.
        for (int i = 0; i < look.count; ++i) item.icon = Icon(icons, look.icon, kRewardSize);
        item.amountText = SmallLabel(root, look.text).Named("RewardText");

        auto& marks = root.Add<GameGoalTypeDisplay>();
        marks.m_selectedIcon = Backing(root, Surface::Ring, kBrightGold, 4).Hidden();
        marks.m_greenCheckIcon = Icon(root, "tick", kMarkSize).At(Anchor::BottomRight).Hidden();
    });
}

void RegisterRewardIcons() {
    using enum GameGoalRewardType;
    RegisterRewardIcon(kPlaceholderRewardIconPath, {"gift"});
    RegisterRewardIcon(RewardIconPath(WinPlusStar), {"star", 1, "Win"});
    RegisterRewardIcon(RewardIconPath(WinPlusStarStar), {"star", 2, "Win"});
    RegisterRewardIcon(RewardIconPath(WinPlusStarStarStar), {"star", 3, "Win"});
    RegisterRewardIcon(RewardIconPath(star), {"star"});
    RegisterRewardIcon(RewardIconPath(phaseChange), {"phase_change", 1, "Land"});
    RegisterRewardIcon(RewardIconPath(gold), {"coin"});
    RegisterRewardIcon(RewardIconPath(unlockTower), {"tower", 1, "Unlock"});
}

}  // namespace

void RegisterGoalPanels() {
    // The builders keep a pointer to the look. That is fine for these two constants, which live as
    // long as the program, but a local PlateLook would dangle.
    for (const PlateLook* look : {&kWidePlate, &kNarrowPlate}) {
        RegisterTemplate(look == &kWidePlate ? kPlatePath : kNarrowPlatePath,
                         [look](SceneObject& root) { BuildPlate(root, *look); });
        RegisterTemplate(look->rowPath, [look](SceneObject& root) { BuildCriterionRow(root, *look); });
    }
    RegisterTemplate(kRewardDisplayPath, BuildRewardDisplay);
    RegisterCriterionIcons();
    RegisterRewardIcons();
}

// Makes one hidden column for each queue and returns them with the panel templates. Parents may
// repeat: with {left, right, left, right}, queues 0 and 2 share the left side, and 1 and 3 the
// right. The paths loaded here are those that RegisterGoalPanels registers.
GoalUIManager::PlateSet AddGoalPlateRoots(const std::array<SceneObject*, kNumGoalQueues>& parents,
                                          bool narrowWhenFull) {
    GoalUIManager::PlateSet set{.goalPlateRoots = {}, .m_gameGoalPlateV2Prefab = LoadTemplate(kPlatePath)};
    // Without the narrow template the set keeps its default, and panels are wide however many
    // queues are in use.
    if (narrowWhenFull) set.m_narrowPlatePrefab = LoadTemplate(kNarrowPlatePath);
    for (size_t q = 0; q < parents.size(); ++q) {
        const auto root = Column(*parents[q]).Named(fmt::format("GoalQueue{}", q)).Hidden();
        root->stretchChildren = true;
        set.goalPlateRoots[q] = root;
    }
    return set;
}
