/*
 * Builds the signs, bars and rings that float over the board, and the timer bar of the power
 * towers. Small helpers draw the shapes, and each builder hands the parts that change to an
 * indicator script, which drives them from then on. The floating ones are registered as templates,
 * while AddPowerTimer builds its bar straight into a parent.
 */
#include "content/board/IndicatorTemplates.h"

#include "board/indicators/NewHealthBar.h"
#include "board/indicators/RechargeIndicator.h"
#include "board/indicators/SuperTowerTimer.h"
#include "board/indicators/UpgradeIndicator.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SpriteFiles.h"

namespace {

constexpr Color kFrameColor = Rgb(0x3b2a3f);
constexpr Color kHealthColor = Rgb(0x7bea3c);
constexpr Color kChargeColor = Rgb(0x4fd8ff);
constexpr Color kFuseColor = Rgb(0xff2450);
constexpr Color kRechargeColor = Rgb(0x14a8f5);
constexpr Color kPowerColor = Rgb(0xffd23c);

// Canvas units.
constexpr Vec2 kHealthBarSize{56, 12};
constexpr Vec2 kPowerTimerSize{360, 30};
constexpr float kUpgradeSignSize = 30;
constexpr float kActivateSignSize = 44;
constexpr float kBatterySignSize = 26;
constexpr float kRingSize = 42;

constexpr float kHealthBarSeconds = 2;

/// A white disc that is drawn sliced, so that it stretches to a bar with round ends.
SpritePtr CapsuleSprite() {
    // The outer 16 pixels on the left and right keep their shape, and only the 2 in the middle
    // stretch.
    return Resources::Cached<SpritePtr>("Capsule", [] {
        return SpriteFromSvg("Capsule",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 34 34">)"
                             R"(<rect width="34" height="34" rx="16" fill="#fff"/></svg>)",
                             {34, 34}, {.left = 16, .right = 16});
    });
}

SpritePtr RingSprite() {
    // The ring covers radii 25.5 to 42.5 and the dial's groove 26 to 42, so the ring overlaps the
    // groove by 0.5 on both sides and leaves no edge of it showing.
    return Resources::Cached<SpritePtr>("ChargeRing", [] {
        return SpriteFromSvg("ChargeRing",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">)"
                             R"(<circle cx="48" cy="48" r="34" fill="none" stroke="#fff" stroke-width="17"/></svg>)",
                             {96, 96});
    });
}

// The anchor is the canvas's bottom left corner and the pivot the middle, so a position counted
// from that corner is where the centre lands.
void Float(SceneObject& root, Vec2 size) {
    root.Add<RectTransform>().Place(Anchor::BottomLeft).SetSize(size).pivot = Anchor::Center;
}

Image& AddCapsule(SceneObject& object, Color color, float height) {
    auto& image = object.Add<Image>(CapsuleSprite(), color);
    // Fits the 34 pixel sprite to the bar's height, which keeps the ends round. At height 12 this
    // is about 2.83 pixels a unit, and each 16 pixel end becomes about 5.6 units long.
    image.pixelsPerUnit = image.sprite->size().y / height;
    return image;
}

/// Returns the part that fills.
Image& AddBar(SceneObject& frame, float height, Color color) {
    // A bar of height 12 gets a rim of 2.4 and a fill of 7.2, and the power timer's 30 gives 6 and
    // 18. The fill's capsule is made for this smaller height, so that its own ends come out round.
    const float rim = height / 5;
    AddCapsule(frame, kFrameColor, height);
    SceneObject& fill = frame.AddChild("Fill");
    fill.Add<RectTransform>().Stretch(Padding::All(rim));
    return AddCapsule(fill, color, height - 2 * rim);
}

SceneObject& AddSign(SceneObject& root, std::string_view name, std::string_view icon, float size, float bob) {
    SceneObject& sign = root.AddChild(name);
    sign.Add<RectTransform>().SetSize(Vec2{size});
    sign.Add<Image>(FindSprite(icon));
    sign.Add<Animator>([&sign, bob](const Animator& animator) {
        // The absolute value turns the sine into hops that never go below the start, one about
        // every 0.8 seconds. A bob of 0 keeps the sign still.
        sign.SetLocalPosition({0, bob * std::abs(std::sin(animator.Age() * 4)), 0});
    });
    // Signs start hidden; BuildRing switches its own on at once, while the others are left to
    // their indicator.
    sign.SetActive(false);
    return sign;
}

void BuildBar(SceneObject& root, Color color) {
    Float(root, kHealthBarSize);
    auto& bar = root.Add<NewHealthBar>();
    bar.m_fillImage = AddBar(root, kHealthBarSize.y, color);
    bar.secondsToStayVisible = kHealthBarSeconds;
}

void BuildUpgradeIndicator(SceneObject& root) {
    // A root of no size is just a point for the signs to sit on.
    Float(root, Vec2{0});
    auto& indicator = root.Add<UpgradeIndicator>();
    indicator.m_upgradeArrow = AddSign(root, "UpgradeArrow", "Icons/upgrade", kUpgradeSignSize, 5);
    indicator.m_activateImage = AddSign(root, "ActivateSign", "Icons/activate", kActivateSignSize, 8);
}

void BuildBatteryPoweredIndicator(SceneObject& root) {
    Float(root, Vec2{0});
    root.Add<UpgradeIndicator>().m_upgradeArrow = AddSign(root, "Bolt", "Icons/spark", kBatterySignSize, 0);
}

/// A pale face with a groove, which the ring fills.
SpritePtr DialSprite() {
    return Resources::Cached<SpritePtr>("ChargeDial", [] {
        return SpriteFromSvg("ChargeDial",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">)"
                             R"(<circle cx="48" cy="48" r="47" fill="#3b2a3f"/>)"
                             R"(<circle cx="48" cy="48" r="42" fill="#fff6e0"/>)"
                             R"(<circle cx="48" cy="48" r="34" fill="none" stroke="#b9aab8" stroke-width="16"/></svg>)",
                             {96, 96});
    });
}

void BuildRing(SceneObject& root, Color color, std::string_view icon) {
    Float(root, Vec2{kRingSize});
    root.Add<Image>(DialSprite());
    // At 21 units the icon is a little narrower than the hole in the ring, which is 42 * 51 / 96
    // or about 22.3 across.
    AddSign(root, "Sign", icon, kRingSize / 2, 0).SetActive(true);
    auto& ring = root.AddChild("Ring").Add<Image>(RingSprite(), color);
    ring.fill = Image::Fill::Clockwise;
    ring.Object().SetActive(false);
    root.Add<RechargeIndicator>().m_rechargeImage = ring;
}

void BuildPowerTimer(SceneObject& root) {
    auto& slide = root.Add<Zi2SuperTowerTimerBar>();
    // Hidden, the bar is anchored 30 above the top edge, and shown, 12 below it. That makes 42
    // units, or about 0.2 seconds at this speed.
    slide.shownHeight = -12;
    slide.hiddenHeight = kPowerTimerSize.y;
    slide.speedPerSecond = 200;

    SceneObject& bar = root.AddChild("Bar");
    bar.Add<RectTransform>().Place(Anchor::Top, {0, slide.hiddenHeight}).SetSize(kPowerTimerSize);
    slide.movingAnchor = bar;

    auto& group = bar.Add<CanvasGroup>();
    // The bar starts transparent, and the animator below sets its alpha from PowerTowerActivated.
    // The lambda holds the group by reference, which works because both sit on the same object.
    group.alpha = 0;
    auto& timer = root.Add<SuperTowerTimer>();
    timer.progressBarImage = AddBar(bar, kPowerTimerSize.y, kPowerColor);
    timer.animator = bar.Add<Animator>(
        [&group](const Animator& animator) { group.alpha = animator.Blend("PowerTowerActivated", 0.25f); });

    SceneObject& icon = bar.AddChild("Icon");
    icon.Add<RectTransform>().Place(Anchor::Left, {-kActivateSignSize / 2, 0}).SetSize(Vec2{kActivateSignSize});
    icon.Add<Image>(FindSprite("Icons/activate"));
}

}  // namespace

void RegisterIndicatorTemplates() {
    // The health bar and the battery gauge differ in colour alone, and the two rings below in
    // colour and icon.
    RegisterTemplate(kHealthBarPath, [](SceneObject& root) { BuildBar(root, kHealthColor); });
    RegisterTemplate(kBatteryGaugePath, [](SceneObject& root) { BuildBar(root, kChargeColor); });
    RegisterTemplate(kUpgradeIndicatorPath, BuildUpgradeIndicator);
    RegisterTemplate(kBatteryPoweredIndicatorPath, BuildBatteryPoweredIndicator);
    RegisterTemplate(kRechargeIndicatorPath, [](SceneObject& root) { BuildRing(root, kRechargeColor, "Icons/spark"); });
    RegisterTemplate(kBombChargeIndicatorPath, [](SceneObject& root) { BuildRing(root, kFuseColor, "Icons/warning"); });
}

SceneObject& AddPowerTimer(SceneObject& parent) {
    return parent.AddChild("PowerTimer", BuildPowerTimer);
}
