/*
 * Declares the builder that OnlineContent.cpp registers for the leaderboard dialog's scene.
 */
#pragma once

#include "engine/Prelude.h"

void BuildLeaderboardScene(SceneObject& root);
