#pragma once

#include <functional>
#include <string>

#include "content/art/toys/ToyKit.h"
#include "engine/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

// What puts the toys' shapes into a scene.

/// How far towards the sky a mark on the ground must lie to clear the road.
inline constexpr float kDecalHeight = 0.008f;

using ShapeMaker = std::function<Shape()>;

/// The shape in board units, built the first time that its name is asked for.
MeshPtr ToyMesh(const std::string& name, const ShapeMaker& make);

/// As `Sprite::FromFormula`, but made once for each name.
SpritePtr FormulaSprite(const std::string& name, int pixels, const std::function<Color(Vec2)>& paint);

/// Adds a child that draws a shape, with the outline that sets toys off from the land. `place` is in the toys' units.
SceneObject& AddToy(SceneObject& parent, const std::string& name, const ShapeMaker& make, Vec3 place = Vec3{0});

/// For what lies under other toys, whose own outlines would be lost in it.
SceneObject& WithoutOutline(SceneObject& toy);

/// Adds a child with y up to an object that has the sky towards -z.
SceneObject& AddStand(SceneObject& root);

/// `radius` is in the toys' units.
void AddShadow(SceneObject& object, float radius);

/// Adds a child with a soft light that faces the camera. `size` is in board units.
SpriteRenderer& AddGlow(SceneObject& parent, Color color, float size);

/// Keeps an object turning about its y axis.
void AddSpin(SceneObject& object, float degreesPerSecond);

/// Swings between -1 and 1.
float Swing(float seconds, float hz);
