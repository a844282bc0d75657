#pragma once

#include "core/levels/Zi2LevelDef.h"
#include "ui/Filling.h"

/// One twist of the level, in the pause menu and the twist intro.
class TwistDisplay final : public Component {
public:
    static std::string PrefabPath(TwistType twist) { return fmt::format("TwistDisplays/{}Prefab", NameOf(twist)); }

    /// A twist without a value keeps its template's label, and one without a tower its icon.
    void Show(const TwistInfo& info) const;

    Handle<Text> m_labelText;
    Handle<Image> m_icon;

private:
    void SetLabel(std::string_view labelText) const { SetText(m_labelText, labelText); }
    void SetIcon(std::string_view iconPath) const;
};
