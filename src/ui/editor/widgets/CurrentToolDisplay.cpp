/*
 * Compares the editor's mode with the one shown on each late update, and renews icon and label
 * only after a change.
 */
#include "ui/editor/widgets/CurrentToolDisplay.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/editor/EditorTools.h"
#include "ui/editor/LevelEditorManager.h"

void CurrentToolDisplay::OnLateUpdate() {
    const EditorMode mode = LevelEditorManager::Of(*this).editorMode();
    // m_shown starts empty and equals no mode, so the first update fills both.
    if (mode == m_shown) return;
    m_shown = mode;
    icon->sprite = iconOf(mode);
    label->SetText(ToolOf(mode).name);
}
