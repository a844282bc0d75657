#pragma once

// The groups of scenes behind RegisterDeveloperScenes(), each in the file of its name.

/// Panels of buttons and readouts: diagnostics, progress, the cloud save, the puzzle, textures, controller and sound.
void RegisterToolScenes();
/// Moving decorations under a time slider, and the grid of cubes.
void RegisterMotionScenes();
void RegisterOlderMenuScenes();
/// A level with the older interface, with the older tutorial, and with the toys that no shipped level has.
void RegisterOlderLevelScenes();
