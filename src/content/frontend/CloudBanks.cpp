#include "content/frontend/CloudBanks.h"

#include "content/art/worlds/WorldKit.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/render/Environment.h"
#include "engine/render/Views.h"
#include "frontend/scenery/MenuBackgrounds.h"

namespace {

// In canvas units.
constexpr Vec2 kTileSize{720, 150};
constexpr int kTilesAcross = 5;
constexpr float kPuffHeight = 122;
constexpr float kSolidDepth = 300;
constexpr float kFrontDrop = 42;  // of the front row of puffs, below the back row
constexpr float kSway = 46;
constexpr float kLandscapeHeight = 82;
constexpr float kPortraitHeight = 215;

constexpr float kQuarterSwaySeconds = 4;
constexpr float kBackRowParallax = 0.4f;

/// The puffs of one tile, which joins its like on either side.
SpritePtr PuffsSprite() {
    return Resources::Cached<SpritePtr>("Menus/CloudPuffs", [] {
        constexpr Vec3 kPuffs[] = {{0, 108, 84},   {118, 118, 62}, {232, 112, 104}, {358, 122, 66},
                                   {462, 110, 78}, {585, 132, 88}, {720, 108, 84}};  // x, y and radius
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 150" fill="#fff">)"
                          R"(<rect y="118" width="720" height="32"/>)";
        for (const Vec3 puff : kPuffs)
            svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}"/>)", puff.x, puff.y, puff.z);
        return SpriteFromSvg("cloud puffs", svg + "</svg>", kTileSize * 1.2f);
    });
}

/// Clear at the top and solid at the bottom.
SpritePtr FadeSprite() {
    return Resources::Cached<SpritePtr>("Menus/CloudShade", [] {
        return Sprite::FromFormula("cloud shade", 64,
                                   [](Vec2 point) { return kWhite.WithAlpha(EaseInOut((1 - point.y) / 2)); });
    });
}

/// Gives every picture in `piece` the clouds' colour with a share of the sky's, which may be changing.
void TakeSkyColor(SceneObject& piece, Color cloud, float skyShare) {
    piece.Add<Animator>([pictures = piece.FindAllInChildren<Image>(), cloud, skyShare](const Animator&) {
        const Color color = Lerp(cloud, CurrentEnvironment()->sky.value().top, skyShare);
        for (Image* picture : pictures) picture->color = color;
    });
}

/// Its puffs reach up to `top` from the middle of `bank`.
SceneObject& AddPuffRow(SceneObject& bank, Vec2 top) {
    constexpr float kOverlap = 4;  // hides the seams
    const auto row = Area(bank, "Puffs", Vec2{0}).At(Anchor::Center, top);
    for (int tile = 0; tile < kTilesAcross; ++tile) {
        const float x = (static_cast<float>(tile) - (kTilesAcross - 1) / 2.f) * (kTileSize.x - kOverlap);
        AddPiece<Image>(row, "Tile", PuffsSprite()).Size(kTileSize.x, kTileSize.y).At(Anchor::Top, {x, 0});
    }
    return row;
}

/// A point whose clouds reach up to it and fill what is below.
Piece<RectTransform> AddBank(SceneObject& parent, const SkyArt& sky) {
    const auto bank = Area(parent, "CloudBank", Vec2{0});
    SceneObject& back = AddPuffRow(bank, {kTileSize.x * 0.42f, 0});
    TakeSkyColor(back, sky.cloud, 0.3f);
    SceneObject& front = AddPuffRow(bank, {0, -kFrontDrop});
    const auto solid = AddPiece<Image>(front, "Solid").Size(kTileSize.x * kTilesAcross, kSolidDepth);
    solid.At(Anchor::Top, {0, -kPuffHeight})->takesTaps = true;
    TakeSkyColor(front, sky.cloud, 0.04f);
    const auto shade = AddPiece<Image>(solid, "Shade", FadeSprite()).Fill({.top = -kPuffHeight / 2});
    shade->preserveAspect = false;
    TakeSkyColor(shade, sky.cloud, 0.6f);

    auto& sway = bank.Object().Add<CloudBackgroundMovement>();
    sway.m_cloudForeground = front;
    sway.m_oscillateOverTime = kQuarterSwaySeconds;
    sway.m_oscillateTranslate = {kSway, 0, 0};
    sway.m_oscillateScale = {0, 0.04f, 0};
    auto& parallax = back.Add<ParallaxAnchor>();
    parallax.topLayerObject = front;
    parallax.scrollSpeedPercentage = kBackRowParallax;
    return bank;
}

}  // namespace

void AddCloudBanks(SceneObject& parent, Zi2Tileset tileset, float headerHeight) {
    const SkyArt& sky = ArtOf(tileset).sky;
    AddBank(parent, sky).At(Anchor::Bottom, {0, kLandscapeHeight}).InPortrait(Anchor::Bottom, {0, kPortraitHeight});

    SceneObject& top = Layer(parent, "Header");
    SceneObject& header = AddBank(top, sky).At(Anchor::Top, {0, -headerHeight});
    header.SetLocalScale({1, -1, 1});
    WhenTurned(top, [&header](bool portrait) { header.SetActive(portrait); });
}
