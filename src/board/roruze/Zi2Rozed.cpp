/*
 * Runs a rozed's life: Init() resets it and enters it in the board's list, OnUpdate() drives the
 * platter and the movement, and KillMeNow() ends it with sounds, reward and explosion before
 * LeaveBoard() gives the object up. The object may come from a pool and live again, so Init() has
 * to reset what the last life left behind. The parent tile must be set before Init(), and
 * Restore() comes after it, to overwrite the fresh values with saved ones.
 */
#include "board/roruze/Zi2Rozed.h"

#include <fmt/core.h>

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/effects/BoardEffects.h"
#include "board/indicators/NewHealthBar.h"
#include "board/pickups/Floater.h"
#include "board/projectiles/Projectile.h"
#include "board/roruze/RozedHitPoints.h"
#include "board/roruze/RozedTapTarget.h"
#include "board/tiles/TileBounce.h"
#include "core/GlobalData.h"
#include "core/balance/TwistManager.h"
#include "core/pools/OneShotAnim.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Text.h"
#include "platform/Random.h"

namespace {

constexpr float kCoinsPerKill = 12;
constexpr int kSillyDeathOdds = 20;  // one in so many
constexpr float kJarPoofScale = 1.1f;
constexpr float kJarPoofHeight = 0.06f;
constexpr float kPostStunSlow = 7.66666f;  // seconds

constexpr float kPointsPerWave = 10;
constexpr int kLastWaveForPoints = 400;
constexpr float kSecondsPerAgeBonus = 13.4f;
constexpr float kMaxAgeFactor = 6;
constexpr EnumArray<Difficulty, float, 3> kPointFactors{{0.66f, 1, 1.33f}};

void PinkPoof(const Template& prefab, Vec3 position) {
    TurnAtRandom(PlaceEffect(prefab, position), {0, 1, 0});
}

// The target may be an obstacle or a rozed, so both are tried.
void HideMarker(const SceneObject& target) {
    if (auto* obstacle = target.Find<Zi2Obstacle>()) obstacle->ShowTargetedEffect(false);
    if (auto* rozed = target.Find<Zi2Rozed>()) rozed->ShowTargetedEffect(false);
}

}  // namespace

std::string Zi2Rozed::PrefabPath(Zi2Tileset tileset, RozedType type, bool perspectiveMode) {
    return fmt::format("roruzeprefabs/{0}/Zi2Rozed_{0}_{1}{2}", NameOf(tileset), NameOf(type),
                       perspectiveMode ? "p" : "");
}

void Zi2Rozed::OnCreate() {
    // The pool makes itself known when it hands the object out. Without this message myPool stays
    // empty, and LeaveBoard() destroys the object instead of putting it back.
    Listen(kPoolGet, [this](GameObjectPool* owningPool) { myPool = owningPool; });
    Listen(kSetAnimSpeed1x, [this] { SetAnimSpeed(1); });
    Listen(kSetAnimSpeed2x, [this] { SetAnimSpeed(2); });
    Listen(kSplashDamage, [this](Projectile* proj) { damage.SplashDamage(*proj); });
    Listen(kTriggerContact, [this](const Contact& contact) {
        if (auto* proj = contact.other.Find<Projectile>()) damage.ProjectileContact(*proj);
    });
}

void Zi2Rozed::SetParentTile(int i, int j) {
    parentTile_i = i;
    parentTile_j = j;
}

void Zi2Rozed::SnapToTile(int i, int j) {
    SetParentTile(i, j);
    movement.Begin();
}

void Zi2Rozed::Init() {
    Board& board = Board::Instance();
    const GlobalData& choices = GlobalData::Instance();

    // A reused object still has isDead set from its last death; left so, OnUpdate() would skip it
    // and KillMeNow() would do nothing.
    isDead = false;
    isRidingTornado = false;
    secondsOld = slowAmount = stunTimeRemaining = stun2TimeRemaining = 0;
    damage.timeSinceLastUFODamage = 0;
    platter.UFOSplatTimer = 0;
    ID = board.nextRozedID++;
    HP = maxHP = RozedHitPoints(*board.def, board.currentWave, choices._currentGameDifficulty, hpMultiplier);
    board.activeRoruze.push_back(this);
    movement.Begin();

    myAnimator = Object().FindInChildren<Animator>();
    // Needs myAnimator from the line above, as SetAnimSpeed() does nothing without one.
    SetAnimSpeed(board.runningTimeScale <= 1 ? 1 : 2);
    CreateAttachments();
    WearHat(choices.selectedHat);
    PinkPoof(isMegaboss ? *board.assets.poofLargePinkPrefab : *board.assets.poofPinkPrefab, Object().Position());
    PlayAnyWorldSound(battleCry);
}

void Zi2Rozed::CreateAttachments() {
    const BoardAssets& assets = Board::Instance().assets;
    // The attachments outlive a stay in the pool, so they are made only in the first life.
    if (!myHealthBar)
        myHealthBar = FloatingElement::Create<NewHealthBar>(*assets.healthBarPrefab, healthBarAttachPoint);
    myHealthBar->Enable(false);
    if (!myTapTarget) {
        // Hung on the spin plate, the ball rises with the figure and can be tapped where the
        // figure is seen.
        myTapTarget =
            assets.rozedTapTargetPrefab->Instantiate(*platter.m_UFOWhirlwindSpinPlatter).Get<RozedTapTarget>();
        myTapTarget->SetMyRozed(*this);
    }
}

void Zi2Rozed::SetAnimSpeed(float gameSpeed) {
    if (myAnimator) myAnimator->SetFloat("GameSpeed", gameSpeed);
}

void Zi2Rozed::WearHat(HatType hat) {
    // Counts along with the models, the first being Hat_Party. A hat that matches none of them
    // hides them all.
    int kind = ToInt(HatType::Hat_Party);
    for (SceneObject* model : myHats) model->SetActive(kind++ == ToInt(hat));
}

void Zi2Rozed::OnUpdate() {
    if (isDead || Board::Instance().gameOver) return;
    const float seconds = Time2::deltaTime();
    secondsOld += seconds;
    platter.Update(seconds);
    movement.Update(seconds);
}

void Zi2Rozed::TargetMe() {
    if (isDead) return;
    Board& board = Board::Instance();
    board.ClearTargets();
    // Tapping the present target again drops it. The old marker may be this rozed's own, so it is
    // hidden before the new state is shown.
    const bool wasTarget = board.currentDoodadTarget == &Object();
    if (board.currentDoodadTarget) HideMarker(*board.currentDoodadTarget);
    board.currentDoodadTarget = wasTarget ? nullptr : &Object();
    ShowTargetedEffect(!wasTarget);
}

void Zi2Rozed::ShowTargetedEffect(bool show) {
    // The effect is made when first shown; hiding it on a rozed that was never a target does
    // nothing.
    if (show && !mySelectionEffect) {
        mySelectionEffect = Board::Instance().assets.roruzEelectionEffectPrefab->Instantiate(Object());
    }
    if (mySelectionEffect) mySelectionEffect->SetActive(show);
}

void Zi2Rozed::AddSlow(float seconds) {
    // Slows add up to the limit: 8 seconds and 5 more give 10, not 13.
    slowAmount = std::min(slowAmount + seconds, MAX_SLOW_AMOUNT);
}

void Zi2Rozed::SetPostStunSlow() {
    // Replaces what is left instead of adding to it, so a slow of 9 seconds gets shorter and one
    // of 2 gets longer.
    slowAmount = kPostStunSlow;
}

void Zi2Rozed::ShowHealth() {
    // A last hit can take HP below 0, which must not give the bar a negative share.
    myHealthBar->SetPercent(HP <= 0 ? 0 : HP / maxHP);
    myHealthBar->Show(false);
}

int Zi2Rozed::cashValue() const {
    // Fractions of a coin are dropped: a multiplier of 1.3 gives 15.6, so 15 coins.
    return static_cast<int>(cashMultiplier * kCoinsPerKill);
}

int Zi2Rozed::CalcPointValue() const {
    // In wave 10, with a multiplier of 1, a fresh rozed is worth 100. After 26.8 seconds the age
    // factor is 26.8 / 13.4 + 1 = 3, which makes 300 before the difficulty factor. The age factor
    // stops growing at 6, after 67 seconds, and the wave counts up to 400.
    const auto wave = static_cast<float>(std::min(Board::Instance().currentWave, kLastWaveForPoints));
    const float fresh = std::trunc(pointMultiplier * (wave * kPointsPerWave));
    const float aged = std::trunc(std::min(secondsOld / kSecondsPerAgeBonus + 1, kMaxAgeFactor) * fresh);
    return static_cast<int>(aged * kPointFactors[GlobalData::Instance()._currentGameDifficulty]);
}

void Zi2Rozed::ReachCookieJar() {
    Board& board = Board::Instance();
    // The poof reads the position, so it is placed before KillMeNow() gives the object up.
    PlacePoof(*board.assets.poofWhitePrefab, Object().Position(), Object().LocalScale() * kJarPoofScale,
              kJarPoofHeight);
    board.counters.DamageBed(bedPoints);
    KillMeNow(false);
}

void Zi2Rozed::KillMeNow(bool grantCoins) {
    // Several hits may kill the same rozed; only the first call counts the kill and pays.
    if (isDead) return;
    isDead = true;
    WearHat(HatType::None);
    PlayDeathSounds();
    if (grantCoins) {
        CountKill();
        // An exploding rozed gets its explosion in place of the poof. That does not depend on
        // coins, so it also explodes at the jar.
        if (!explodeOnDeath) PinkPoof(*Board::Instance().assets.poofPinkPrefab, Object().Position());
        PayReward();
    }
    if (explodeOnDeath) Explode();
    // Must stay last: the steps before it still read the object's position and attachment point,
    // and after it the object is back in the pool or destroyed.
    LeaveBoard();
}

void Zi2Rozed::PlayDeathSounds() const {
    SoundManager::PlayWorldSound(Board::Instance().assets.poofOutSound);
    // The dice are rolled only if there is a silly sound to play.
    const bool isSilly = !sillyDeathSounds.empty() && platform::RandomInt(0, kSillyDeathOdds) == 0;
    PlayAnyWorldSound(isSilly ? sillyDeathSounds : deathSounds);
}

void Zi2Rozed::CountKill() const {
    LevelStatistics& statistics = Board::Instance().statistics;
    statistics.AddToRoruzeKilled();
    // Here explodeOnDeath is what marks a boss; isMegaboss plays no part.
    if (explodeOnDeath) statistics.AddToBossesKilled();
}

void Zi2Rozed::PayReward() const {
    Board& board = Board::Instance();
    const Vec3 overhead = healthBarAttachPoint->Position();
    if (TwistManager::CanGetCoinsForKillingRoruze()) {
        board.counters.AddToCoins(cashValue());
        board.view.CreateFloater(FloaterType::Coin, fmt::format("+{}", cashValue()), overhead);
    } else {
        // When a twist withholds the coins, the player still sees a floater, in red.
        board.view.CreateFloater(FloaterType::Coin, "+0", overhead).m_myText->color = kRed;
    }
}

void Zi2Rozed::Explode() const {
    const Board& board = Board::Instance();
    const int numSpecial = static_cast<int>(specialExplosionPrefabs.size());
    const Template* prefab =
        numSpecial > 0 ? specialExplosionPrefabs[platform::RandomInt(0, numSpecial)] : board.assets.explosionPrefab;
    SceneObject& explosion = PlaceEffect(*prefab, Object().Position());
    // The common explosion is always turned at random, a special one only if its template allows
    // it.
    if (numSpecial == 0 || specialSplosionShouldRotate) TurnAtRandom(explosion, {0, 0, 1});
    TriggerExplosionBounceLarge(board.theMap, parentTile_i, parentTile_j);
}

void Zi2Rozed::LeaveBoard() {
    Board& board = Board::Instance();
    // A pooled object is not destroyed, so OnDestroy() cannot be relied on to take it off the
    // list.
    std::erase(board.activeRoruze, this);
    Object().Broadcast(kPutOneShotAnims);
    // The board must not keep aiming at a rozed that has left, least of all one that may return as
    // a new enemy.
    if (board.currentDoodadTarget == &Object()) {
        ShowTargetedEffect(false);
        board.currentDoodadTarget = nullptr;
        board.ClearTargets();
    }
    if (myPool) {
        myPool->Put(Object());
    } else {
        Object().Destroy();
    }
}

void Zi2Rozed::OnDestroy() {
    // The board may already be gone when the object is destroyed. After LeaveBoard() the pointer
    // is no longer listed, and erasing it again does nothing.
    if (Board* board = Board::Find()) std::erase(board->activeRoruze, this);
    FloatingElement::Discard(myHealthBar);
}

Zi2RozedData Zi2Rozed::Save() const {
    const Vec3 position = Object().Position();
    // The figure's facing is kept by its turn base, not by the object itself.
    const Vec3 facing = myTurnBase->LocalEuler();
    return {.rozedType = rozedType,
            .x = position.x,
            .y = position.y,
            .z = position.z,
            .xRot = facing.x,
            .yRot = facing.y,
            .zRot = facing.z,
            .parentTileX = parentTile_i,
            .parentTileY = parentTile_j,
            .rozedID = ID,
            .rozedHP = HP,
            .secondsOld = secondsOld,
            .slowAmount = slowAmount,
            .stunTimeRemaining = stunTimeRemaining,
            .stun2TimeRemaining = stun2TimeRemaining};
}

// maxHP is not in the data; it stays as Init() worked it out, and the health bar measures the
// saved HP against it.
void Zi2Rozed::Restore(const Zi2RozedData& data) {
    ID = data.rozedID;
    HP = data.rozedHP;
    secondsOld = data.secondsOld;
    slowAmount = data.slowAmount;
    stunTimeRemaining = data.stunTimeRemaining;
    stun2TimeRemaining = data.stun2TimeRemaining;
    // The facing is put back before the walk resumes from it.
    myTurnBase->SetLocalEuler({data.xRot, data.yRot, data.zRot});
    movement.ResumeMidStride();
}
