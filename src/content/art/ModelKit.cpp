/*
 * Turns named shapes and stock sprites into scene objects, mostly as children of the object passed
 * in. Toy shapes, their offsets and shadow radii are scaled by `toys::kUnit` on the way, while a
 * glow's size is used as given.
 */
#include "content/art/ModelKit.h"

#include "engine/render/BlobShadow.h"

// The name is the whole cache key. Once it is known `make` is not used again, so two different
// shapes must not share a name.
MeshPtr ToyMesh(const std::string& name, const ShapeMaker& make) {
    return SharedMesh("Toys/" + name, [&] { return make().Scaled(toys::kUnit); });
}

SpritePtr FormulaSprite(const std::string& name, int pixels, const std::function<Color(Vec2)>& paint) {
    return Resources::Cached<SpritePtr>("Toys/" + name, [=] { return Sprite::FromFormula(name, pixels, paint); });
}

SceneObject& AddToy(SceneObject& parent, const std::string& name, const ShapeMaker& make, Vec3 place) {
    MeshRenderer& toy = AddModel(parent, name, ToyMesh(name, make));
    toy.outlined = true;
    toy.Object().SetLocalPosition(place * toys::kUnit);
    return toy.Object();
}

SceneObject& WithoutOutline(SceneObject& toy) {
    toy.Get<MeshRenderer>().outlined = false;
    return toy;
}

SceneObject& AddStand(SceneObject& root) {
    SceneObject& stand = root.AddChild("Model");
    // Turns the stand's y to the parent's -z.
    stand.SetLocalEuler({-90, 0, 0});
    return stand;
}

void AddShadow(SceneObject& object, float radius) {
    object.Add<BlobShadow>().radius = radius * toys::kUnit;
}

SpriteRenderer& AddGlow(SceneObject& parent, Color color, float size) {
    auto& glow = parent.AddChild("Glow").Add<SpriteRenderer>();
    glow.sprite = GetStockSprite(StockSprite::Glow);
    glow.color = color;
    glow.size = Vec2{size};
    glow.billboard = true;
    return glow;
}

void AddSpin(SceneObject& object, float degreesPerSecond) {
    // The angle is worked out from the age and replaces the whole rotation, so any other tilt has
    // to go on a parent.
    object.GetOrAdd<Animator>().AddPose([&object, degreesPerSecond](const Animator& animator) {
        object.SetLocalEuler({0, animator.Age() * degreesPerSecond, 0});
    });
}

float Swing(float seconds, float hz) {
    return std::sin(2 * kPi * hz * seconds);
}
