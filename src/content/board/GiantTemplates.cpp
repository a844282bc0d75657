/*
 * Builds the UFO, the spider and the tornado and registers them under their paths. Each builder
 * makes the model, adds a trigger for the rozed layer, and then adds the giant's script with its
 * speeds and a looping sound.
 */
#include "board/giants/GiantSpider.h"
#include "board/giants/Zi2GiantUFO.h"
#include "board/roruze/Tornado.h"
#include "board/roruze/Zi2Rozed.h"
#include "content/art/GiantModels.h"
#include "content/board/CombatTemplates.h"
#include "content/board/EffectTemplates.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kTractorBeamRadius = 0.2f;
constexpr float kSpiderReach = 0.22f;
// Four times as tall as it is wide, with z as the height.
constexpr Vec3 kTornadoColumn{0.2f, 0.2f, 0.8f};

// Only prepares the source and doesn't start it; the giant's script receives it as mySoundLoop.
AudioSource& AddLoop(SceneObject& root, Sound sound) {
    auto& source = root.Add<AudioSource>();
    source.SetClip(ClipOf(sound));
    source.SetLoop(true);
    return source;
}

// Tags the root and returns a collider without a shape, so the caller must follow with AsSphere or
// AsBox.
Collider& AddRozedTrigger(SceneObject& root) {
    root.SetTag("SuperTowerSummonedThing");
    return root.Add<Collider>().TriggerOn(MaskOf(kRozedLayer));
}

void BuildGiantUfo(SceneObject& root) {
    BuildGiantUfoModel(root);
    AddRozedTrigger(root).AsSphere(kTractorBeamRadius);
    auto& ufo = root.Add<Zi2GiantUFO>();
    ufo.m_acceleration = 1.5f;
    ufo.m_maxSpeed = 0.85f;
    ufo.m_maxTurnRate = 600;
    ufo.m_maxTargetLockTime = 1;
    ufo.mySoundLoop = AddLoop(root, Sound::UfoLoop);
    // The animator is searched for among the children, so the model has to be built before this
    // line.
    ufo.myUFOAnimatorController = root.FindInChildren<Animator>();
    ufo.m_poofInPrefab = EffectTemplate(Effect::WhitePoof);
    ufo.m_poofOutPrefab = EffectTemplate(Effect::WhitePoof);
}

void BuildGiantSpider(SceneObject& root) {
    BuildGiantSpiderModel(root);
    AddRozedTrigger(root).AsSphere(kSpiderReach);
    auto& spider = root.Add<GiantSpider>();
    spider.m_acceleration = 2;
    spider.m_maxSpeed = 0.8f;
    spider.m_maxTurnRate = 300;
    spider.mySoundLoop = AddLoop(root, Sound::SpiderLoop);
}

void BuildTornado(SceneObject& root) {
    BuildTornadoModel(root);
    AddRozedTrigger(root).AsBox(kTornadoColumn);
    auto& tornado = root.Add<Tornado>();
    tornado.speedScale = 2;
    tornado.mySoundLoop = AddLoop(root, Sound::TornadoLoop);
}

}  // namespace

void RegisterGiantTemplates() {
    RegisterTemplate(kGiantUfoPath, BuildGiantUfo);
    RegisterTemplate(kGiantSpiderPath, BuildGiantSpider);
    RegisterTemplate(kTornadoPath, BuildTornado);
}
