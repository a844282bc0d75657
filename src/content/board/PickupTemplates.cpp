/*
 * Registers, by path, the functions that build coins, sparks and other pickups, the floating
 * amount, and the glows and bursts in pickup colours. Two constant tables drive most of it: a row
 * of kPickups becomes a tappable Toast, and a row of kPickupColors becomes a glow and a burst. The
 * registered functions keep references to those rows, so the tables must live as long as the
 * templates.
 */
#include "board/pickups/Floater.h"
#include "board/pickups/Toast.h"
#include "content/art/Effects.h"
#include "content/board/DoodadTuning.h"
#include "content/board/GroundTemplates.h"
#include "content/sounds/Sounds.h"
#include "core/pools/OneShotAnim.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LinearLayout.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/Text.h"

namespace {

// A row names only what its pickup pays; amounts left out stay zero. The cookie sets just
// goldSparks, so its Toast gets 0 coins and 0 sparks.
struct PickupRow {
    std::string_view path;
    std::string_view icon;
    // Side of the square used for both the root and its icon.
    float size;  // canvas units
    Sound sound;
    int coins = 0;
    int sparks = 0;
    int goldSparks = 0;
    bool isWorldCurrency = false;
};

constexpr PickupRow kPickups[] = {
    {.path = kCoinPickupPath, .icon = "Icons/coins", .size = 76, .sound = Sound::CoinPickup, .coins = kCoinsInPresent},
    {.path = kSparkPickupPath,
     .icon = "Icons/spark",
     .size = 50,
     .sound = Sound::SparkPickup,
     .sparks = kSparksFromSweater},
    {.path = kGiantSparkPickupPath,
     .icon = "Icons/spark",
     .size = 76,
     .sound = Sound::SparkPickup,
     .sparks = kSparksInPresent},
    {.path = kCookiePickupPath, .icon = "Icons/cookie", .size = 64, .sound = Sound::CookiePickup, .goldSparks = 1},
    {.path = kWorldCurrencyPickupPath,
     .icon = "Icons/jade",
     .size = 64,
     .sound = Sound::CurrencyPickup,
     .isWorldCurrency = true},
};

struct PickupColor {
    // Goes into the template paths, so it must be unique: "Ruby" gives "Pickups/RubyGlow" and
    // "Pickups/RubyBurst".
    std::string_view contents;
    Color color;
};

constexpr Color kGreen = Rgb(0x5df08a);
constexpr Color kYellow = Rgb(0xffd23f);
constexpr Color kBlue = Rgb(0x58c4ff);
constexpr Color kCrimson = Rgb(0xff5468);

constexpr PickupColor kPickupColors[] = {
    {"Coin", kYellow},  {"Spark", kBlue},    {"Jade", kGreen},    {"Amber", kYellow},          {"Azure", kBlue},
    {"Ruby", kCrimson}, {"Diamond", kWhite}, {"Heart", kCrimson}, {"Amethyst", Rgb(0xc27bff)}, {"Emerald", kGreen},
};

constexpr float kHopSeconds = 0.55f;
constexpr float kSecondsUntilAutoCollect = 1.2f;

void PlaceOnCanvas(SceneObject& root, Vec2 size) {
    auto& rect = root.Add<RectTransform>().SetSize(size);
    // Both anchors meet in one corner, so the rect keeps the given size instead of stretching with
    // its parent.
    rect.anchorMin = rect.anchorMax = Anchor::BottomLeft;
}

Image& AddIcon(SceneObject& root, std::string_view path, float size) {
    SceneObject& icon = root.AddChild("Icon");
    icon.Add<RectTransform>().SetSize(Vec2{size});
    return icon.Add<Image>(FindSprite(path));
}

void BuildPickup(SceneObject& root, const PickupRow& row) {
    PlaceOnCanvas(root, Vec2{row.size});
    auto& toast = root.Add<Toast>();
    toast.coinSprite = AddIcon(root, row.icon, row.size);
    toast.coinValue = row.coins;
    toast.sparkValue = row.sparks;
    toast.goldSparkValue = row.goldSparks;
    toast.isWorldCurrency = row.isWorldCurrency;
    toast.bounceDuration = kHopSeconds;
    toast.timeUntilAutoCollect = kSecondsUntilAutoCollect;
    toast.pickupSound = ClipOf(row.sound);
    // The lambda holds a reference, so the Toast must stay in place for as long as the button can
    // call it.
    root.Add<Button>([&toast] { toast.OnTap(); });
}

void BuildFloater(SceneObject& root) {
    PlaceOnCanvas(root, {240, 40});
    root.Add<LinearLayout>(Axis::Horizontal, 4);
    auto& floater = root.Add<Floater>();
    floater.m_canvasGroup = root.Add<CanvasGroup>();
    floater.m_myCoinSprite = AddIcon(root, "Icons/coin", 30);
    floater.m_myText = root.AddChild("Amount").Add<Text>("", 30);
    floater.m_myText->outlineColor = Rgb(0x3b2416);
    floater.m_myText->outlineWidth = 0.12f;
    floater.upDist = 50;
    floater.upTime = 0.6f;
    floater.fadeTime = 0.35f;
}

/// Effects are modelled upright and at their real size, so this undoes the pose that a pickup gives them.
SceneObject& AddUprightLook(SceneObject& root, float scaleGiven) {
    SceneObject& look = root.AddChild("Look");
    // Cancels the scale of the parent: a given 4 becomes 0.25 here, and 4 * 0.25 is 1. The given
    // scale must not be zero.
    look.SetLocalScale(1 / scaleGiven);
    // Negated Euler angles undo a turn about a single axis; for a turn about several axes the
    // order would have to be reversed as well.
    look.SetLocalEuler(-Toast::kEffectAngles);
    return look;
}

// The length that BuildEffect returns is dropped and no OneShotAnim is added, so nothing set up
// here ends the glow.
void BuildGlow(SceneObject& root, Color color) {
    BuildEffect(AddUprightLook(root, Toast::kWorldEffectScale), Effect::PickupGlow, color);
}

void BuildBurst(SceneObject& root, Color color) {
    // BuildEffect returns how long the effect runs, and that becomes the lifetime, so a change to
    // the effect needs no second number here.
    root.Add<OneShotAnim>().lifetime =
        BuildEffect(AddUprightLook(root, Toast::kCollectEffectScale), Effect::Collect, color);
}

void BuildSweaterSpark(SceneObject& root) {
    // The effect is built straight on the root, without the upright child. Code that sets the
    // scale of an instance therefore replaces this half size.
    root.SetLocalScale(0.5f);
    root.Add<OneShotAnim>().lifetime = BuildEffect(root, Effect::Collect, kBlue);
}

}  // namespace

std::string PickupGlowPath(std::string_view contents) {
    return fmt::format("Pickups/{}Glow", contents);
}

std::string PickupBurstPath(std::string_view contents) {
    return fmt::format("Pickups/{}Burst", contents);
}

void RegisterPickupTemplates() {
    for (const PickupRow& row : kPickups)
        RegisterTemplate(row.path, [&row](SceneObject& root) { BuildPickup(root, row); });
    // Ten colours make twenty templates. Capturing the row by reference is sound because it refers
    // to the static table, not to a loop copy.
    for (const PickupColor& row : kPickupColors) {
        RegisterTemplate(PickupGlowPath(row.contents), [&row](SceneObject& root) { BuildGlow(root, row.color); });
        RegisterTemplate(PickupBurstPath(row.contents), [&row](SceneObject& root) { BuildBurst(root, row.color); });
    }
    RegisterTemplate(kSweaterSparkPath, BuildSweaterSpark);
    RegisterTemplate(kFloaterPath, BuildFloater);
}
