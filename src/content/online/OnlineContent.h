#pragma once

#include "engine/Prelude.h"

/// Registers the sign-in and leaderboard dialogs and the news template.
void RegisterOnlineContent();

/// For the first scene: the object that logs in and keeps the cloud save. Only the first of a run is added.
void AddOnlineServices(SceneObject& root);

// Without a back-end address these two add nothing.

/// World select's sign-in and leaderboard buttons.
void AddOnlineButtons(SceneObject& row);
/// A button with a caption that signs in or out, for a dialog's column.
void AddSocialSignInButton(SceneObject& column, float width);
