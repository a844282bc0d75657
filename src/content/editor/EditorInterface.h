#pragma once

struct GameScene;

/// Has the editor built when the level turns out to be the editor level, so that no other level pays for it.
void BuildEditorInterface(const GameScene& scene);
