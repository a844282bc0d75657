#pragma once

#include <array>

#include "ui/editor/dialogs/EditorDialog.h"

namespace engine {
class Dropdown;
}
class NumberField;

/// The level's four twists. Each slot shows the controls that its twist uses; the hidden ones keep their values.
class TheTwistEditorDialog final : public EditorDialog {
public:
    struct Slot {
        Handle<Dropdown> m_twistTypeDropdown;
        Handle<Dropdown> m_twistTowerTypeDropdown;
        Handle<NumberField> m_twistValueInputField;
    };

    /// A list of fewer than four is filled up with no twists.
    void SyncFromDef() override;
    /// The running level follows at once.
    void SyncToDef() override;
    bool ReturnsToPanel() const override { return true; }

    std::array<Slot, kNumTwistSlots> slots;

private:
    void OnCreate() override;
    void UpdateTwistManager() const;
    static void OnTwistTypeSelectionChanged_Internal(const Slot& slot);
};
