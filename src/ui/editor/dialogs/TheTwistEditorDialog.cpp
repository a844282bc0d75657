/*
 * Edits the level's twists in a fixed number of slots. A slot's twist type decides which of its
 * other controls are visible. SyncFromDef makes the list long enough for the slots, and SyncToDef
 * relies on that when it writes by index.
 */
#include "ui/editor/dialogs/TheTwistEditorDialog.h"

#include "core/balance/TwistManager.h"
#include "ui/editor/widgets/EnumDropdown.h"
#include "ui/editor/widgets/NumberField.h"

void TheTwistEditorDialog::OnCreate() {
    for (const Slot& slot : slots) {
        FillWithNames<TwistType>(*slot.m_twistTypeDropdown);
        FillWithNames<TowerType>(*slot.m_twistTowerTypeDropdown, "numTypes");
        // The reference stays good because the slots are an array inside the dialog itself, which
        // must not be replaced by a copy while the handlers are in use.
        slot.m_twistTypeDropdown->onValueChanged = [&slot](int) { OnTwistTypeSelectionChanged_Internal(slot); };
        // Called once by hand, so that the controls fit the initial choice before anyone changes
        // it. The type options have to be filled in by then.
        OnTwistTypeSelectionChanged_Internal(slot);
    }
}

void TheTwistEditorDialog::SyncFromDef() {
    std::vector<TwistInfo>& twists = def().m_twistList;
    // Only ever grows the list: with four slots, two twists become four, while five stay five and
    // the fifth is neither shown nor changed.
    twists.resize(std::max(twists.size(), slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].m_twistTypeDropdown->SetValue(ToInt(twists[i].m_twist));
        slots[i].m_twistTowerTypeDropdown->SetValue(ToInt(twists[i].m_twistTowerType));
        slots[i].m_twistValueInputField->SetValue(twists[i].m_twistValue);
    }
}

void TheTwistEditorDialog::SyncToDef() {
    std::vector<TwistInfo>& twists = def().m_twistList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Hidden controls are read too, so a twist that uses no tower still stores the one last
        // chosen.
        twists.at(i) = {Chosen<TwistType>(*slots[i].m_twistTypeDropdown),
                        Chosen<TowerType>(*slots[i].m_twistTowerTypeDropdown),
                        slots[i].m_twistValueInputField->ReadFloat()};
    }
    UpdateTwistManager();
}

void TheTwistEditorDialog::UpdateTwistManager() const {
    TwistManager::SetActiveTwist(def().m_twistList);
}

void TheTwistEditorDialog::OnTwistTypeSelectionChanged_Internal(const Slot& slot) {
    using enum TwistType;
    const auto twist = Chosen<TwistType>(*slot.m_twistTypeDropdown);
    // A twist about one kind of tower needs both the tower and the value. The two about all towers
    // need the value alone, and for any other both controls are hidden.
    const bool hasTower = twist == LimitNumTowersOfType || twist == LimitUpgradeLevelForTowerType ||
                          twist == DamageMultiplierForTowerType;
    ShowWithLabel(*slot.m_twistTowerTypeDropdown, hasTower);
    ShowWithLabel(*slot.m_twistValueInputField,
                  hasTower || twist == LimitTotalNumTowers || twist == LimitUpgradeLevelForAllTowers);
}
