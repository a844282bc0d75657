/*
 * Carries a pickup from its drop to its payment. Drop makes it and Init starts the hop, after
 * which it waits to collect itself; a tap and the end of that wait both go through OnTap, which
 * pays once. Pay then credits the board's counters, or the player's store for world currency, and
 * puts up floaters. The effect in the world is a separate object that the toast must destroy.
 */
#include "board/pickups/Toast.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Numbers.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr float kHopHeight = 60;  // canvas units
constexpr int kCookiesPerGoldSpark = 3;

/// World currency is paid once for each of these, and a floater there shows it.
constexpr Vec3 kCurrencyFloaterOffsets[] = {{0, 0.16f, 0}, {0, 0, 0}};

CurrencyType LevelCurrency() {
    return CurrencyHelper::GetWorldCurrencyTypeForTileset(Board::Instance().def->tileset);
}

BoardAssets::PickupEffects EffectsOf(const Toast& toast, CurrencyType worldCurrency) {
    const BoardAssets& assets = Board::Instance().assets;
    // The order matters when a toast has several values, since the first that fits decides the
    // effects.
    if (toast.isWorldCurrency) return assets.currencyPickupEffects[worldCurrency];
    if (toast.sparkValue > 0) return assets.sparkPickupEffects;
    if (toast.coinValue > 0) return assets.coinPickupEffects;
    return {};
}

SceneObject* MakeEffect(const Template* prefab, Vec3 position, float scale) {
    if (!prefab) return nullptr;
    // The parent is the board's group of tiles, not the toast, so the effect lives on when the
    // toast is destroyed.
    SceneObject& effect = prefab->Instantiate(*Board::Instance().gameTilesGroup);
    effect.SetPosition(position);
    effect.SetLocalScale(scale);
    effect.SetLocalEuler(Toast::kEffectAngles);
    return &effect;
}

int PerkBonusOn(int amount, int worldId) {
    const int level =
        PersistentDataManager::instance().GetPerkUpgradeLevel(worldId, PrestigePerkType::BonusWorldCurrency);
    if (level <= 0) return 0;
    const double percent = StaticDataManager::GetPerkBonusAmount(PrestigePerkType::BonusWorldCurrency, level);
    // A perk gives at least 1: 10 percent of 5 is cut to 0 and raised to 1, while 25 percent of 50
    // gives 12.
    return std::max(1, TruncateToInt(percent / 100 * amount));
}

}  // namespace

Toast& Toast::Drop(const Template& prefab, Vec3 worldPos) {
    auto& toast = prefab.Instantiate(*Board::Instance().view.m_gameUICanvas).Get<Toast>();
    // Init picks the icon and the world effect here, before the caller has the toast, so its kind
    // must already be set in the template.
    toast.Init(worldPos);
    return toast;
}

void Toast::OnCreate() {
    Listen(kOnTap, &Toast::OnTap);
}

void Toast::OnDestroy() {
    // It has another parent and would otherwise stay on the board after the pickup. The effect of
    // collecting is not kept in a handle and is left to itself.
    if (m_worldEffect) m_worldEffect->Destroy();
}

void Toast::Init(Vec3 worldPos) {
    m_worldPos = worldPos;
    if (isWorldCurrency) coinSprite->sprite = CurrencyHelper::LoadIconForCurrency(LevelCurrency());
    m_worldEffect = MakeEffect(EffectsOf(*this, LevelCurrency()).worldEffectPrefab, m_worldPos, kWorldEffectScale);
    UpdatePosition();
    StartTask(BounceAndCollect());
}

void Toast::UpdatePosition() {
    Get<RectTransform>().anchoredPosition = Board::Instance().view.CanvasPoint(m_worldPos);
}

Task Toast::BounceAndCollect() {
    RectTransform& hopping = coinSprite->Get<RectTransform>();
    for (float elapsed = 0; elapsed < bounceDuration; elapsed += FrameTime()) {
        // Half a sine wave: the height is 30 after a sixth of the hop, 60 at the middle and close
        // to 0 at the end.
        hopping.anchoredPosition = {0, kHopHeight * std::sin(kPi * elapsed / bounceDuration)};
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the full duration, so the picture is set down
    // exactly.
    hopping.anchoredPosition = {0, 0};
    co_await Seconds(timeUntilAutoCollect);
    OnTap();
}

void Toast::OnTap() {
    // A tap may come just before the automatic collection, or the other way round. The second call
    // finds the object doomed and pays nothing.
    if (Object().IsDoomed()) return;
    // Doomed before anything is paid, so a repeated call stops above. The steps below still read
    // members, so Destroy must leave the object usable until OnTap is done.
    Object().Destroy();
    PoofAway();
    SoundManager::PlayWorldSound(pickupSound);
    Pay();
}

void Toast::PoofAway() const {
    // Looked up by world, while the effect at the drop goes by the level's tileset.
    const CurrencyType currency = CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(Board::Instance().WorldId());
    MakeEffect(EffectsOf(*this, currency).collectToastEffectPrefab, m_worldPos, kCollectEffectScale);
}

void Toast::Pay() const {
    Board& board = Board::Instance();
    const auto show = [&](FloaterType icon, int amount) {
        board.view.CreateFloater(icon, fmt::format("+{}", amount), m_worldPos);
    };
    if (isWorldCurrency) {
        PayWorldCurrency();
    } else if (sparkValue > 0) {
        board.counters.AddToSparks(sparkValue);
        board.statistics.AddToSparksCollected(sparkValue);
        show(FloaterType::Spark, sparkValue);
    } else if (goldSparkValue > 0) {
        // Gold sparks are paid out as cookies, 2 of them as 6, and the floater shows the cookies.
        const int cookies = kCookiesPerGoldSpark * goldSparkValue;
        board.counters.AddToCookies(cookies);
        board.statistics.AddToCookiesCollected(cookies);
        show(FloaterType::Spark, cookies);
    } else if (coinValue > 0) {
        board.counters.AddToCoins(coinValue);
        show(FloaterType::Coin, coinValue);
    }
}

void Toast::PayWorldCurrency() const {
    const Board& board = Board::Instance();
    PersistentDataManager& store = PersistentDataManager::instance();
    const int world = board.WorldId();
    // Challenge levels keep a recommended upgrade level of their own, and it sets what the toast
    // is worth.
    const int levelNumber = board.m_isChallengeModeLevel ? store.GetChallengeModeRecommendedUpgradeLevel(world)
                                                         : store.GetRecommendedUpgradeLevel(world);
    const int worth = StaticDataManager::GetWorldCurrencyToastAmount(levelNumber, true);
    const int bonus = PerkBonusOn(worth, world);
    const int amount = board.thisIsTheEditorLevel ? 0 : worth;

    // Stored in one sum for both floaters: an amount of 10 with a bonus of 2 adds 24, and each
    // floater reads "+10 +2".
    const int total = SaturatedProduct(std::ssize(kCurrencyFloaterOffsets), SaturatedSum(amount, bonus));
    store.AddToCurrencyOwned(LevelCurrency(), total, true);
    const std::string text = bonus > 0 ? fmt::format("+{} +{}", amount, bonus) : fmt::format("+{}", amount);
    for (Vec3 offset : kCurrencyFloaterOffsets)
        board.view.CreateFloater(FloaterType::WorldCurrency, text, m_worldPos + offset);
}
