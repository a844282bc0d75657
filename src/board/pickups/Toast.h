#pragma once

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

/// A pickup on the game canvas. It hops over a point of the board and pays when it is tapped, or soon after by itself.
/// It is worth the first of these that it has: world currency, sparks, gold sparks, coins.
class Toast final : public Component {
public:
    // How it places its two effects.
    static constexpr float kWorldEffectScale = 0.4f;
    static constexpr float kCollectEffectScale = 0.18f;
    static constexpr Vec3 kEffectAngles{180, 0, 0};

    /// Makes a pickup from its template and starts it.
    static Toast& Drop(const Template& prefab, Vec3 worldPos);

    void Init(Vec3 worldPos);
    /// Collects it. Only the first call pays.
    void OnTap();

    Handle<Image> coinSprite;  // the part that hops
    bool isWorldCurrency = false;
    int sparkValue = 0;
    int goldSparkValue = 0;
    int coinValue = 0;
    float bounceDuration = 0;        // seconds
    float timeUntilAutoCollect = 0;  // seconds after the hop
    SoundClip pickupSound;

private:
    void OnCreate() override;
    void OnUpdate() override { UpdatePosition(); }
    void OnDestroy() override;

    void UpdatePosition();
    Task BounceAndCollect();
    void PoofAway() const;
    void Pay() const;
    void PayWorldCurrency() const;

    Vec3 m_worldPos{0};
    Handle<SceneObject> m_worldEffect;
};
